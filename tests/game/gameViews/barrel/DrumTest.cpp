// Drum geometry and motion on the virtual clock: rest layout, staggered starts, the looks at the
// answer, the storm, the brake and settle onto the rest angle, and the result faces.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarView.h"
#include "gameViews/barrel/Icons/pBarrelSlot.h"

namespace zelvo::test {
namespace {

using Phase = BarrelVadarLineController::Phase;

class DrumTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        screen->barrel()->updateVadar();
    }
    const std::vector<std::shared_ptr<BarrelVadarLineController>>& lines() const {
        return screen->barrel()->barrelVadar()->lines();
    }
    std::vector<int> resultFaces(int d) const {
        std::vector<int> symbols;
        for (int k = 0; k < 3; ++k) symbols.push_back(lines()[d]->view()->faces()[k]->imgType());
        return symbols;
    }
};

TEST_F(DrumTest, AtRestFiveFacesShowAtTheirAnglesCentresAndWidths) {
    EXPECT_EQ(screen->barrel()->barrelVadar()->view()->x(), 52);
    EXPECT_EQ(screen->barrel()->barrelVadar()->view()->y(), 95);
    struct Shown {
        int face;
        double angle, centre, width;
    };
    const Shown table[] = {{10, 26, 19.8, 52.6}, {0, 56, 86.4, 99.5}, {1, 89, 192.6, 120.0},
                           {2, 122, 299.9, 101.8}, {3, 155, 373.6, 50.7}};
    for (int d = 0; d < 5; ++d) {
        const auto& view = lines()[d]->view();
        EXPECT_EQ(view->y(), 107 * d);
        EXPECT_EQ(view->stafPosition(), 56);
        int shown = 0;
        for (const auto& face : view->faces()) shown += face->visible();
        EXPECT_EQ(shown, 5);
        for (const Shown& s : table) {
            SCOPED_TRACE(testing::Message() << "drum " << d << " face " << s.face);
            const auto& face = view->faces()[s.face];
            EXPECT_TRUE(face->visible());
            EXPECT_DOUBLE_EQ(face->angle(), s.angle);
            EXPECT_NEAR(face->x(), s.centre, 0.05);
            ASSERT_NE(face->icon(), nullptr);
            EXPECT_NEAR(face->icon()->currentWidth(), s.width, 0.05);
        }
    }
}

TEST_F(DrumTest, ResultFacesShowTheStoredWindowThirdSecondFirstLine) {
    MainServerVars::vadar(window({0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 2, 3, 4, 5}));
    screen->barrel()->updateVadar();
    for (int d = 0; d < 5; ++d) EXPECT_EQ(resultFaces(d), MainServerVars::vadar()[d]) << "drum " << d;
    EXPECT_EQ(resultFaces(0), (std::vector<int>{10, 5, 0}));
}

TEST_F(DrumTest, DrumsStartStaggeredFromTheButtonsAndOutwardsFromADraggedDrum) {
    for (int startLine : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "start drum " << startLine);
        model()->initClass();
        for (const auto& line : lines()) ASSERT_FALSE(line->movStatus());
        screen->startRotation(1, 0, startLine);
        std::map<int, std::int64_t> started;
        const std::int64_t t0 = rt.nowMs();
        for (int t = 0; t <= 1000 && started.size() < 5; ++t) {
            for (const auto& line : lines())
                if (line->movStatus() && !started.count(line->lineNumber())) started[line->lineNumber()] = rt.nowMs() - t0;
            ms(1);
        }
        std::vector<std::int64_t> expected;
        for (int d = 0; d < 5; ++d) expected.push_back(200 * std::abs(startLine - d));
        std::vector<std::int64_t> got;
        for (int d = 0; d < 5; ++d) got.push_back(started[d]);
        EXPECT_EQ(got, expected);
        failSpin();
        ASSERT_TRUE(runUntilStop());
        closePopups();
    }
}

TEST_F(DrumTest, ALateAnswerIsSeenAtTheNextLookAndWithoutOneTheDrumsKeepTurning) {
    screen->startRotation(1);
    ms(3500);
    for (const auto& line : lines()) EXPECT_EQ(line->phase(), Phase::Turning);
    answerSpin(lastSpin(), Answer{});
    ms(499);
    for (const auto& line : lines()) EXPECT_EQ(line->phase(), Phase::Turning);
    ms(1);
    for (const auto& line : lines()) EXPECT_NE(line->phase(), Phase::Turning);
    ASSERT_TRUE(runUntilStop());

    // No answer: the drums keep turning, looking again every 2000 ms.
    screen->startRotation(1);
    ms(20000);
    for (const auto& line : lines()) {
        EXPECT_EQ(line->phase(), Phase::Turning);
        EXPECT_DOUBLE_EQ(line->drivenSpeed(), 8);
    }
}

TEST_F(DrumTest, TheStormReversesDrumsOneAndThreeAndBrakes6000MsAfterTheAnswerWasSeen) {
    screen->startRotation(-1);
    ms(1000);
    Answer answer;
    answer.storm = true;
    answerSpin(lastSpin(), answer);
    ms(1000);  // the look at 2000 ms finds the answer
    EXPECT_TRUE(shown(*screen->stormCloud()));
    EXPECT_TRUE(stormLook());
    const std::vector<int> directions = {-1, 1, -1, 1, -1};
    for (int d = 0; d < 5; ++d) EXPECT_EQ(lines()[d]->direction(), directions[d]) << d;
    ms(3000);
    for (int d = 0; d < 5; ++d) EXPECT_DOUBLE_EQ(lines()[d]->drivenSpeed(), 8 * directions[d]) << d;
    ms(2999);
    for (const auto& line : lines()) EXPECT_EQ(line->phase(), Phase::Turning);
    ms(1);
    for (const auto& line : lines()) EXPECT_NE(line->phase(), Phase::Turning);
    ASSERT_TRUE(runUntilStop());
    // The storm look ends with the points effect; the spin had no scatter to collect.
    EXPECT_FALSE(MainServerVars::storm());
    EXPECT_FALSE(shown(*screen->stormCloud()));
}

TEST_F(DrumTest, AfterASpinTheDrumsRestOnTheAnswer) {
    Answer answer;
    answer.lines({2, 3, 4, 5, 6}, {9, 8, 7, 6, 5}, {4, 4, 4, 4, 4});
    screen->startRotation(1);
    answerSpin(lastSpin(), answer);
    ASSERT_TRUE(runUntilStop());
    for (int d = 0; d < 5; ++d) {
        EXPECT_EQ(lines()[d]->view()->stafPosition(), 56);
        EXPECT_EQ(resultFaces(d), answer.vadar()[d]) << "drum " << d;
    }
    EXPECT_EQ(MainServerVars::barrelRotation(), 1);
}

// One drum alone: started at an angle, braked after a while, in either direction.
class SettleTest : public SlotFixture, public testing::WithParamInterface<std::tuple<double, int, int>> {};

TEST_P(SettleTest, SettlesAtExactly56AfterSkiddingAbout10Degrees) {
    const auto [start, direction, brakeAfterMs] = GetParam();
    MainServerVars::vadar(window({2, 3, 4, 5, 6}, {9, 8, 7, 6, 5}, {4, 4, 4, 4, 4}));
    auto symbols = std::make_shared<BarrelSlotShaft::Symbols>(7);
    auto line = std::make_shared<BarrelVadarLineController>(1);
    line->initClass();
    director.stage().addChild(line->view());
    line->view()->createFaces(symbols);
    // The window the drum will rest on arrives after the faces were drawn.
    MainServerVars::vadar(window({3, 2, 2, 2, 2}, {5, 6, 7, 8, 9}, {9, 9, 9, 9, 9}));
    line->view()->stafPosition(start);
    int ended = 0;
    line->addEventListener(BarrelVadarLineController::END_MOVE, [&] { ++ended; });
    line->startRotation(direction, 2, 0);
    ms(brakeAfterMs);
    const bool fullSpeed = std::abs(line->drivenSpeed()) > 7.99;
    line->beforeStop();
    double furthest = 0;  // beyond the rest angle, in the drum's direction
    for (int f = 0; f < 2000 && !ended; ++f) {
        frames(1);
        if (line->phase() == Phase::Settling || line->phase() == Phase::Braking) {
            const double past = BarrelVadarLineController::shortest(56, line->view()->stafPosition()) * direction;
            if (line->phase() == Phase::Settling) furthest = std::max(furthest, past);
        }
    }
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(line->view()->stafPosition(), 56);
    EXPECT_FALSE(line->movStatus());
    if (fullSpeed) {
        EXPECT_NEAR(furthest, 10, 1.0);
    }
    EXPECT_EQ((std::vector<int>{line->view()->faces()[0]->imgType(), line->view()->faces()[1]->imgType(),
                                line->view()->faces()[2]->imgType()}),
              MainServerVars::vadar()[1]);
    line->dispose();
}

INSTANTIATE_TEST_SUITE_P(StartAnglesAndDirections, SettleTest,
                         testing::Combine(testing::Values(0.0, 13.5, 56.0, 90.0, 179.0, 181.0, 270.0, 359.5),
                                          testing::Values(-1, 1), testing::Values(3000, 700, 150)));

// A drum braked while its speed turns over, through a standstill, starts the brake only within
// its braking distance (R <= D, D being 40 times the speed when the brake was asked for), however
// slowly it turns meanwhile, and still comes to rest at 56.
class TurnOverBrakeTest : public SlotFixture, public testing::WithParamInterface<double> {};

TEST_P(TurnOverBrakeTest, TheBrakeStartsOnlyWithinTheBrakingDistance) {
    auto line = std::make_shared<BarrelVadarLineController>(2);
    line->initClass();
    director.stage().addChild(line->view());
    line->view()->stafPosition(GetParam());
    int ended = 0;
    line->addEventListener(BarrelVadarLineController::END_MOVE, [&] { ++ended; });
    line->startRotation(1, 2, 0);
    ms(150);  // still speeding up
    const double distance = std::abs(line->drivenSpeed()) * 40;
    ASSERT_GT(distance, 20);
    line->stormStart(-1);  // turns over within 3 s
    line->beforeStop();
    bool braking = false;
    for (int f = 0; f < 3000 && !ended; ++f) {
        frames(1);
        if (!braking && line->phase() == Phase::Braking) {
            braking = true;
            double remaining = line->view()->stafPosition() - 56;  // direction -1
            if (remaining < 0) remaining += 360;
            EXPECT_LE(remaining, distance + 1e-9) << "at a driven speed of " << line->drivenSpeed();
        }
    }
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(line->view()->stafPosition(), 56);
    line->dispose();
}

INSTANTIATE_TEST_SUITE_P(StartAngles, TurnOverBrakeTest,
                         testing::Values(0.0, 30.0, 60.0, 90.0, 120.0, 150.0, 180.0, 210.0, 240.0, 270.0, 300.0, 330.0));

// A drum asked to brake in the turn in which it starts (a busy loop runs the drum's delayed start
// and the look at the answer together) has no braking distance yet, a window it could step over
// on every turn: it brakes from where it stands and comes to rest at 56 all the same.
class BrakeAtStartTest : public SlotFixture {};

TEST_F(BrakeAtStartTest, ADrumBrakedAsItStartsStillComesToRest) {
    for (double start : {0.0, 56.0, 100.0, 200.0, 300.0}) {
        for (int direction : {-1, 1}) {
            SCOPED_TRACE(std::to_string(start) + " " + std::to_string(direction));
            auto line = std::make_shared<BarrelVadarLineController>(3);
            line->initClass();
            director.stage().addChild(line->view());
            line->view()->stafPosition(start);
            int ended = 0;
            line->addEventListener(BarrelVadarLineController::END_MOVE, [&] { ++ended; });
            line->startRotation(direction, 2, 0);
            line->beforeStop();
            for (int f = 0; f < 600 && !ended; ++f) frames(1);
            EXPECT_EQ(ended, 1);
            EXPECT_EQ(line->view()->stafPosition(), 56);
            EXPECT_FALSE(line->movStatus());
            line->dispose();
        }
    }
}

TEST(SymbolDraw, NeverGivesASecondBonusSymbolOrAFifthScatter) {
    BarrelSlotShaft::Symbols symbols(1);
    std::vector<int> script = {10, 10, 3};
    std::size_t next = 0;
    symbols.random([&] { return script[next++ % script.size()]; });
    symbols.set("0_0", 10);
    EXPECT_EQ(symbols.randomDraw(), 3);
    symbols.clear("0_0");
    next = 0;
    EXPECT_EQ(symbols.randomDraw(), 10);  // no face carries the bonus symbol

    symbols.random({});
    symbols.set("0_0", 10);
    for (int i = 0; i < 4; ++i) symbols.set("1_" + std::to_string(i), i % 2);
    for (int i = 0; i < 2000; ++i) {
        const int s = symbols.randomDraw();
        ASSERT_GE(s, 2);
        ASSERT_LE(s, 9);
    }
    symbols.clear("1_0");  // three scatters: a fourth may come
    bool scatter = false;
    for (int i = 0; i < 2000 && !scatter; ++i) scatter = symbols.randomDraw() <= 1;
    EXPECT_TRUE(scatter);
}

TEST_F(DrumTest, OutOfRangeSymbolsAreNotShown) {
    MainServerVars::vadar(window({11, -3, 2, 3, 4}, {5, 6, 7, 8, 99}, {2, 2, 2, 2, 2}));
    screen->barrel()->updateVadar();
    for (int d = 0; d < 5; ++d)
        for (int symbol : resultFaces(d)) EXPECT_TRUE(symbol >= 0 && symbol <= 10) << "drum " << d;
    EXPECT_EQ(resultFaces(1)[1], 6);  // the valid cells still show the window
}

}  // namespace
}  // namespace zelvo::test
