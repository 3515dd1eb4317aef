// The points ring of the chakra panel on the virtual clock: where its 24 points stand, which
// points a fill lights, the sweep that lights them one per 100 ms with its blinks, and how a fill
// during a sweep, a clear and a missing next chakra act on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameViews/ChakraPanel/NextChackra/ZelvoPoint.h"
#include "gameViews/ChakraPanel/NextChackra/ZelvoPoints.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

using platform::json::Json;
using Picture = ZelvoPoint::Picture;

class ZelvoPointsTest : public ::testing::Test {
protected:
    void SetUp() override { ring->initClass(); }
    void TearDown() override {
        ring->dispose();
        MainServerVars::user().next_chakra(nullptr);
    }

    static void next(int needed, int lacking) {
        MainServerVars::user().next_chakra(
            std::make_shared<GlobalChackra>(Json{{"id", 4}, {"zelvo", needed}, {"lacking_amount_of_zelvo", lacking}}));
    }
    // The points that are lit ("active" or "last").
    std::vector<int> lit() const {
        std::vector<int> out;
        for (int i = 0; i < ZelvoPoints::sCountPoints; ++i)
            if (point(i).getState() != ZelvoPoint::NOT_ACTIVE) out.push_back(i);
        return out;
    }
    static std::vector<int> range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
    const ZelvoPoint& point(int i) const { return *ring->mPoints()[static_cast<std::size_t>(i)]; }
    // Fills and lets the sweep and the blinks end.
    void fill(int needed, int lacking) {
        next(needed, lacking);
        ring->updateZelvoPoints();
        rt.advance(5000);
    }

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    std::shared_ptr<ZelvoPoints> ring = std::make_shared<ZelvoPoints>();
};

TEST_F(ZelvoPointsTest, PointsStandClockwiseFromStraightBelowWithHalvesRoundedUp) {
    struct Place {
        int i;
        double x, y;
    };
    for (const Place& p : std::vector<Place>{{0, 0, 35}, {6, -35, 0}, {12, 0, -35}, {18, 35, 0}, {23, 9, 34}, {2, -17, 30}}) {
        SCOPED_TRACE(p.i);
        EXPECT_EQ(point(p.i).x(), p.x);
        EXPECT_EQ(point(p.i).y(), p.y);
    }
    EXPECT_EQ(ZelvoPoints::nearest(17.5), 18);
    EXPECT_EQ(ZelvoPoints::nearest(-17.5), -17);
    EXPECT_TRUE(lit().empty()) << "every point starts unlit";
    EXPECT_EQ(point(0).shown(), Picture::Unlit);
}

TEST_F(ZelvoPointsTest, AFillLightsThePointsWithinTheSquareRootOfTheProgress) {
    struct Case {
        int needed, earned;
        std::vector<int> lit;
    };
    const std::vector<Case> cases = {
        {1000, 0, {}},
        {1000, 1, {0}},
        {1000, 250, range(0, 11)},
        {1000, 500, range(0, 16)},
        {1000, 999, range(0, 22)},
        {1000, 1000, range(0, 23)},
        {0, 0, range(0, 23)},  // a chakra that needs no points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.earned) + " of " + std::to_string(c.needed));
        ring->allNoActive();
        fill(c.needed, c.needed - c.earned);
        EXPECT_EQ(lit(), c.lit);
        EXPECT_FALSE(ring->sweeping());
        for (int i : c.lit) EXPECT_EQ(point(i).shown(), Picture::Lit) << "a finished blink rests lit: " << i;
    }
}

TEST_F(ZelvoPointsTest, TheSweepLightsOnePointEvery100MsAndBlinks) {
    next(1000, 1000 - 40);  // points 0 to 4
    ring->updateZelvoPoints();
    EXPECT_TRUE(ring->sweeping());
    EXPECT_TRUE(lit().empty()) << "the first step reaches point 0 and lights nothing yet";
    for (int k = 0; k < 4; ++k) {
        rt.advance(100);
        EXPECT_EQ(lit(), range(0, k)) << "at " << (k + 1) * 100 << " ms";
        EXPECT_EQ(point(k).getState(), ZelvoPoint::ACTIVE);
    }
    rt.advance(100);  // past point 4: the sweep ends on it
    EXPECT_FALSE(ring->sweeping());
    EXPECT_EQ(lit(), range(0, 4));
    EXPECT_EQ(point(4).getState(), ZelvoPoint::LAST);
    // The last point from unlit blinks 6 steps: lit, then flash and lit three times over 600 ms.
    const std::vector<Picture> longBlink = {Picture::Lit, Picture::Flash, Picture::Lit, Picture::Flash,
                                            Picture::Lit, Picture::Flash, Picture::Lit};
    for (std::size_t step = 0; step < longBlink.size(); ++step) {
        EXPECT_EQ(point(4).shown(), longBlink[step]) << "step " << step;
        rt.advance(100);
    }
    EXPECT_EQ(point(4).blinkCoef(), 0);
    EXPECT_FALSE(point(4).runTimerBlinck());
}

TEST_F(ZelvoPointsTest, PointsLitBeforeBlinkShortlyAndThoseOutsideTheFillGoDark) {
    fill(1000, 1000 - 250);  // points 0 to 11
    ASSERT_EQ(lit(), range(0, 11));
    // A smaller fill whose highest point is already lit starts no sweep: nothing changes.
    next(1000, 1000 - 40);
    ring->updateZelvoPoints();
    EXPECT_FALSE(ring->sweeping());
    EXPECT_EQ(lit(), range(0, 11));

    // A larger one sweeps again from point 0: a point lit before blinks 2 steps as it passes.
    next(1000, 1000 - 500);  // points 0 to 16
    ring->updateZelvoPoints();
    rt.advance(100);
    EXPECT_EQ(point(0).getState(), ZelvoPoint::ACTIVE);
    EXPECT_EQ(point(0).shown(), Picture::Lit);
    EXPECT_EQ(point(0).blinkCoef(), 2);
    rt.advance(100);
    EXPECT_EQ(point(0).shown(), Picture::Flash);
    rt.advance(100);
    EXPECT_EQ(point(0).shown(), Picture::Lit);
    EXPECT_EQ(point(0).blinkCoef(), 0);
    rt.advance(5000);
    EXPECT_EQ(lit(), range(0, 16));
    EXPECT_EQ(point(16).getState(), ZelvoPoint::LAST);
    EXPECT_EQ(point(16).blinkCoef(), 0);

    // A sweep sent back towards a smaller fill darkens, at its end, the points it had lit beyond.
    ring->allNoActive();
    next(1000, 1000 - 500);
    ring->updateZelvoPoints();
    rt.advance(1250);
    ASSERT_EQ(lit(), range(0, 11));
    next(1000, 1000 - 40);  // points 0 to 4
    ring->updateZelvoPoints();
    rt.advance(5000);
    EXPECT_EQ(lit(), range(0, 4));
}

TEST_F(ZelvoPointsTest, AFillDuringASweepRestartsItFromPointZeroAndAClearStopsIt) {
    next(1000, 1000 - 500);  // points 0 to 16
    ring->updateZelvoPoints();
    rt.advance(550);  // points 0 to 4 lit, the sweep at point 5
    ASSERT_EQ(lit(), range(0, 4));
    next(1000, 1000 - 250);  // towards points 0 to 11
    ring->updateZelvoPoints();
    EXPECT_TRUE(ring->sweeping());
    rt.advance(50);  // the pending step goes on, from point 0
    EXPECT_EQ(point(5).getState(), ZelvoPoint::ACTIVE) << "the point reached last is lit in passing";
    rt.advance(100);
    EXPECT_EQ(point(0).getState(), ZelvoPoint::ACTIVE);
    EXPECT_EQ(point(0).blinkCoef(), 2);
    for (int i = 0; i < ZelvoPoints::sCountPoints; ++i) {
        EXPECT_LE(point(i).blinkCoef(), 6);
    }
    // Still one sweep: it ends 12 steps after the restart, on point 11.
    rt.advance(1000);
    EXPECT_TRUE(ring->sweeping());
    rt.advance(100);
    EXPECT_FALSE(ring->sweeping());
    EXPECT_EQ(point(11).getState(), ZelvoPoint::LAST);
    EXPECT_EQ(lit(), range(0, 11));

    // A clear during a sweep stops it and darkens everything for good.
    next(1000, 0);
    ring->updateZelvoPoints();
    rt.advance(250);
    ring->allNoActive();
    EXPECT_FALSE(ring->sweeping());
    EXPECT_TRUE(lit().empty());
    rt.advance(3000);
    EXPECT_TRUE(lit().empty());
    for (int i = 0; i < ZelvoPoints::sCountPoints; ++i) {
        EXPECT_FALSE(point(i).runTimerBlinck()) << i;
        EXPECT_EQ(point(i).shown(), Picture::Unlit) << i;
    }
}

TEST_F(ZelvoPointsTest, ABlinkStartedDuringABlinkKeepsItsOnePendingStep) {
    auto p = std::make_shared<ZelvoPoint>();
    p->initClass();
    p->state(ZelvoPoint::ACTIVE);
    rt.advance(60);
    p->state(ZelvoPoint::LAST);  // lit before: 2 steps again, the pending step stays
    EXPECT_EQ(p->blinkCoef(), 2);
    EXPECT_EQ(p->shown(), Picture::Lit);
    rt.advance(40);  // the first pending step, at 100 ms from the start
    EXPECT_EQ(p->shown(), Picture::Flash);
    EXPECT_EQ(p->blinkCoef(), 1);
    rt.advance(100);
    EXPECT_EQ(p->shown(), Picture::Lit);
    EXPECT_FALSE(p->runTimerBlinck());
    p->state(ZelvoPoint::NOT_ACTIVE);
    p->state(ZelvoPoint::LAST);  // from unlit: the long blink
    EXPECT_EQ(p->blinkCoef(), 6);
    p->dispose();
    rt.advance(1000);  // nothing reaches the freed point
    EXPECT_EQ(p->blinkCoef(), 6);
}

TEST_F(ZelvoPointsTest, WithoutANextChakraTheRingHidesForGood) {
    fill(1000, 500);
    MainServerVars::user().next_chakra(nullptr);
    ring->updateZelvoPoints();
    EXPECT_FALSE(ring->visible());
    EXPECT_TRUE(ring->hiddenForGood());
    fill(1000, 500);
    EXPECT_FALSE(ring->visible());
}

}  // namespace
}  // namespace zelvo
