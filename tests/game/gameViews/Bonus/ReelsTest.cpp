// The bonus wheel's reels on the virtual clock: where the server's values come to rest under the
// star's stone, whatever the angles at the press and the aim; the braking distance; the star's
// stop; the stop sounds; the end callback; the spinning sound's volume; and the stone's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "gameViews/Bonus/reels/BigReel.h"
#include "gameViews/Bonus/reels/ReelRuby.h"
#include "gameViews/Bonus/reels/ReelStar.h"
#include "gameViews/Bonus/reels/ReelsController.h"
#include "gameViews/Bonus/reels/ReelsView.h"
#include "gameViews/Bonus/reels/SmallReel.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/media/RecordingAudio.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundElement.h"

namespace zelvo {
namespace {

using Action = platform::media::RecordingAudio::Action;
using platform::json::Json;
constexpr double PI = std::numbers::pi;

// Members are built top to bottom and destroyed in reverse, so the runtime that the director and
// the audio recorder are built on outlives them, and the controller goes first.
class ReelsTest : public ::testing::Test {
protected:
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    Zelvo app;
    platform::media::RecordingAudio audio{rt};
    std::shared_ptr<ReelsController> reels;

    void SetUp() override {
        audio.soundLength(path(EmbdedSounds::ZELVO_REEL_WOOD_SPIN), 3000);
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        make();
    }
    // The draw source and the server record are set through static calls and would carry over into
    // the next test, so both are cleared here. The controller may already be gone, as one test
    // resets it.
    void TearDown() override {
        if (reels) reels->dispose();
        for (const auto& [name, element] : sounds().sounds()) element->soundStop();
        ProtoReel::random(nullptr);
        MainServerVars::zelvoReel(nullptr);
    }

    // Replaces the current controller, so a test can run many spins. References taken from
    // small(), big() or star() before this call belong to the old view and must be fetched again.
    void make() {
        if (reels) reels->dispose();
        reels = std::make_shared<ReelsController>();
        reels->initClass();
        // Half of the 1100 by 724 stage, so the reels sit at its centre.
        reels->view()->x(550);
        reels->view()->y(362);
        director.stage().addChild(reels->view());
    }
    static void values(int first, int second) {
        MainServerVars::zelvoReel(std::make_shared<ZelvoReel>(Json{{"firstReal", first}, {"secondReal", second}}));
    }

    EmbdedSounds& sounds() { return *app.embdedSound(); }
    static std::string path(const std::string& name) { return EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name)); }
    // Counts since the start of the test, across every make(), so expected numbers are running
    // totals.
    int heard(const std::string& name, Action action) const {
        int n = 0;
        for (const auto& r : audio.recordsOf(path(name)))
            if (r.action == action) ++n;
        return n;
    }
    double spinVolume() { return sounds().sounds().at(EmbdedSounds::ZELVO_REEL_WOOD_SPIN)->controlledVolume(); }

    // Steps the clock by the smallest amount until the frame counter reaches its target, so the
    // caller resumes right after the last frame asked for and can count frames exactly.
    void frames(int n) {
        const std::int64_t target = rt.frameCount() + n;
        while (rt.frameCount() < target) rt.advance(1);
    }
    SmallReel& small() { return *reels->view()->smallReel(); }
    BigReel& big() { return *reels->view()->bigReel(); }
    ReelStar& star() { return *reels->view()->starReel(); }
    bool bothStand() { return small().isStoped && big().isStoped; }
    // Runs frames until both wheels stand; the frames it took, or -1 past `limit`.
    int runToRest(int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (bothStand()) return n;
        }
        // A successful run takes at least one frame, so callers can tell this result apart by
        // checking for more than zero.
        return -1;
    }
    // The sector of a wheel's picture that stands under the stone, as drawn.
    int sectorUnderStone(const ValueReel& wheel) {
        // fmod keeps the sign of its first argument, so two full turns are added to keep a
        // moderately negative difference from giving a negative sector. With the star at 0.5 and
        // the wheel at 1.0, -0.5 becomes 12.07, then 5.78 after the modulo, which is sector 7.
        const double a = std::fmod(star().rotation() - wheel.rotation() + 4 * PI, 2 * PI);
        return static_cast<int>(a / (PI / 4));
    }
};

TEST_F(ReelsTest, EveryValueComesToRestWithTheStoneOverItsOwnSector) {
    struct Aim {
        const char* what;
        int seed;
        double fixed;  // the aim draw, or -1 for a seeded one
    };
    // The draw lies in the range from 0 up to but not including 1, so the last fixed aim stays
    // just below 1.
    std::vector<Aim> aims = {{"aim at one end", 0, 0.0}, {"aim at the middle", 1, 0.5}, {"aim at the other end", 2, 0.9999999}};
    for (int seed = 3; seed < 12; ++seed) aims.push_back({"seeded", seed, -1});
    for (const auto& aim : aims) {
        for (int k = 0; k < ValueReel::SECTORS; ++k) {
            // Shifts the big wheel's sector by the seed, so the two wheels are tried in different
            // pairings: with eight sectors, seed 3 and small sector 6 give big sector 1.
            const int b = (k + aim.seed) % ValueReel::SECTORS;
            SCOPED_TRACE(std::string(aim.what) + " seed " + std::to_string(aim.seed) + " small sector " +
                         std::to_string(k) + " big sector " + std::to_string(b));
            // The seed is fixed by the aim and the sector, so a failing case named by the trace
            // can be repeated exactly.
            std::mt19937 engine(static_cast<std::uint32_t>(aim.seed * 31 + k));
            std::uniform_real_distribution<double> unit(0.0, 1.0);
            const double fixed = aim.fixed;
            // The lambda refers to locals of this pass, so it must not be drawn from once the pass
            // ends. The next pass installs its own before it builds new reels.
            ProtoReel::random([&] { return fixed >= 0 ? fixed : unit(engine); });
            values(SmallReel::ReelSmall[static_cast<std::size_t>(k)], BigReel::ReelBig[static_cast<std::size_t>(b)]);
            make();
            reels->moveReels();
            frames(1 + static_cast<int>(engine() % 900));  // any angles of the wheels and the star at the press
            reels->stopReel([] {});
            ASSERT_GT(runToRest(), 0);
            frames(30);  // the star stands too
            // The star has to be still before the sectors are read, because its rotation is half
            // of that calculation.
            EXPECT_FALSE(star().moving());
            EXPECT_EQ(sectorUnderStone(small()), k);
            EXPECT_EQ(sectorUnderStone(big()), b);
        }
    }
}

TEST_F(ReelsTest, ValuesOffTheTablesAndTheDefaultRecordLandWhereTheyShould) {
    struct Case {
        const char* what;
        bool record;
        int first, second;
        int smallSector, bigSector;
    };
    // Values missing from a table are expected in sector 7. The default 8 also sits in the big
    // wheel's sector 7, so in the first case it is the small wheel's sector 1 that tells the
    // default from the fallback.
    for (const auto& c : std::vector<Case>{{"no record: 1 and 8", false, 0, 0, 1, 7},
                                           {"on neither table", true, 99, 3, 7, 7},
                                           {"negative values", true, -5, -1, 7, 7}}) {
        SCOPED_TRACE(c.what);
        if (c.record) values(c.first, c.second);
        else MainServerVars::zelvoReel(nullptr);
        make();
        reels->moveReels();
        frames(77);
        reels->stopReel([] {});
        ASSERT_GT(runToRest(), 0);
        EXPECT_EQ(sectorUnderStone(small()), c.smallSector);
        EXPECT_EQ(sectorUnderStone(big()), c.bigSector);
    }
}

TEST_F(ReelsTest, TheBrakingDistanceIsAtLeastHalfATurn) {
    struct Case {
        double angle, target;
        int direction;
        double distance;
    };
    // The largest double below pi. A distance of exactly pi is kept, while this one gains a full
    // turn, which pins the limit to the last bit.
    const double below = std::nextafter(PI, 0.0);
    // Each expected distance is direction * (target - angle), plus a full turn if that is below
    // pi. From 3 to 1 going forward gives -2, hence 2 pi - 2, about 4.28; from 6 to -0.2 going
    // backward gives 6.2, which stays.
    for (const auto& c : std::vector<Case>{{0, PI, 1, PI},
                                           {PI, 0, -1, PI},
                                           {0, below, 1, below + 2 * PI},
                                           {below, 0, -1, below + 2 * PI},
                                           {1, 1, 1, 2 * PI},
                                           {0.5, 2.5 + 2 * PI, 1, 2 + 2 * PI},  // 2.5 pi stays
                                           {6, -0.2, -1, 6.2},
                                           {6.2, -6.1, -1, 12.3},  // the small wheel's long way: near 4 pi
                                           {3, 1, 1, 2 * PI - 2}}) {
        SCOPED_TRACE(std::to_string(c.angle) + " -> " + std::to_string(c.target));
        EXPECT_DOUBLE_EQ(ValueReel::brakingDistance(c.angle, c.target, c.direction), c.distance);
    }
}

TEST_F(ReelsTest, TheStarStopsOnThe22ndFrameAndTheEndComesAfterTheSecondWheel) {
    ProtoReel::random([] { return 0.5; });
    values(5, 100);
    reels->moveReels();
    frames(40);
    // One degree in radians, the star's full speed, reached before the stop is asked for.
    EXPECT_NEAR(star().speed(), 2 * PI / 360, 1e-12);
    int ends = 0;
    reels->stopReel([&] { ++ends; });
    int starFrames = 0;
    // The cap turns a star that never stops into a failed count instead of an endless loop.
    while (star().moving() && starFrames < 100) {
        frames(1);
        ++starFrames;
    }
    EXPECT_EQ(starFrames, 22);
    EXPECT_EQ(heard(EmbdedSounds::ZELVO_REEL_WOOD_STOP, Action::Play), 1);
    EXPECT_EQ(ends, 0) << "the star's stop is no end";

    // The first wheel to stand brings its stop sound, not the end.
    while (!small().isStoped && !big().isStoped) frames(1);
    EXPECT_EQ(heard(EmbdedSounds::ZELVO_REEL_WOOD_STOP, Action::Play), 2);
    EXPECT_EQ(ends, 0);
    // The wheels must come to rest on different frames, or the checks between the first and the
    // second stop would prove nothing.
    EXPECT_FALSE(bothStand());
    ASSERT_GT(runToRest(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(heard(EmbdedSounds::ZELVO_REEL_WOOD_STOP, Action::Play), 3);
    // Extra frames after the rest show that neither the callback nor a stop sound is repeated.
    frames(200);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(heard(EmbdedSounds::ZELVO_REEL_WOOD_STOP, Action::Play), 3);
    EXPECT_FALSE(small().moving());
    EXPECT_FALSE(big().moving());
}

TEST_F(ReelsTest, TheSpinningSoundFollowsTheWheelsSpeedThenStops) {
    values(13, 2);
    reels->moveReels();
    EXPECT_EQ(heard(EmbdedSounds::ZELVO_REEL_WOOD_SPIN, Action::Play), 1);
    frames(10);
    EXPECT_DOUBLE_EQ(small().procentSpeed(), 2);
    EXPECT_DOUBLE_EQ(big().procentSpeed(), 2);
    reels->stopReel([] {});
    frames(1);
    // At full speed both wheels report 2, so the volume is 20 + 10 * 2 + 10 * 2 = 60. One frame of
    // braking barely lowers it.
    EXPECT_NEAR(spinVolume(), 60, 0.1);
    double last = spinVolume();
    while (!bothStand()) {
        EXPECT_NEAR(spinVolume(), 20 + 10 * small().procentSpeed() + 10 * big().procentSpeed(), 0.2);
        // The volume may hold or fall but not rise while braking; the tiny margin absorbs
        // rounding.
        EXPECT_LE(spinVolume(), last + 1e-9);
        EXPECT_GT(spinVolume(), 20);
        last = spinVolume();
        frames(1);
    }
    // With both wheels standing the formula alone would leave 20, so the silence has to come from
    // the sound being stopped.
    EXPECT_EQ(spinVolume(), 0);
    EXPECT_EQ(heard(EmbdedSounds::ZELVO_REEL_WOOD_SPIN, Action::Stop), 1);
}

TEST_F(ReelsTest, TheStoneCrossFadesItsColoursWithTheStarsAngle) {
    ReelRuby& ruby = *star().ruby();
    struct Case {
        double angle;
        std::vector<double> alphas;
    };
    // Overlay k is full at k * pi / 4 and shares linearly with its neighbour in between: 5 pi / 8
    // is 2.5 steps, so overlays 2 and 3 are at half. The last step differs, as overlay 0 stays at
    // 0 until the angle wraps, so just below a full turn all eight are near 0.
    const std::vector<Case> cases = {
        {0, {1, 0, 0, 0, 0, 0, 0, 0}},
        {PI / 4, {0, 1, 0, 0, 0, 0, 0, 0}},
        {3 * PI / 4, {0, 0, 0, 1, 0, 0, 0, 0}},
        {7 * PI / 4, {0, 0, 0, 0, 0, 0, 0, 1}},
        {PI / 8, {0.5, 0.5, 0, 0, 0, 0, 0, 0}},
        {5 * PI / 8, {0, 0, 0.5, 0.5, 0, 0, 0, 0}},
        {15 * PI / 8, {0, 0, 0, 0, 0, 0, 0, 0.5}},  // overlay 7 fades out over the first stone
        {2 * PI - 1e-9, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        ruby.changeRubyAlpha(c.angle);
        for (int k = 0; k < ReelRuby::STONES; ++k) EXPECT_NEAR(ruby.overlayAlpha(k), c.alphas[static_cast<std::size_t>(k)], 1e-6) << k;
    }
}

TEST_F(ReelsTest, DisposalEndsEveryFrameHandler) {
    reels->moveReels();
    frames(5);
    reels->stopReel([] { ADD_FAILURE() << "no end after disposal"; });
    // These shared pointers keep the view, star and small wheel alive after the controller is
    // released, so their state can still be read. The local names hide the fixture's helpers,
    // which would go through the empty controller.
    const auto view = reels->view();
    auto star = view->starReel();
    auto small = view->smallReel();
    reels->dispose();
    reels.reset();
    EXPECT_FALSE(star->moving());
    EXPECT_FALSE(small->moving());
    // As long as the default limit of runToRest(), so a handler still running would have time to
    // bring the wheels to rest and call the failing callback.
    frames(1000);
}

}  // namespace
}  // namespace zelvo
