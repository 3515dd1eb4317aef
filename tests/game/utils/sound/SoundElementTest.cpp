/*
 * Plays sound elements against a recording sound output on a virtual clock, so time moves only
 * when a test advances it and expected times are exact to the millisecond. A test builds an
 * element, starts it, advances milliseconds or frames, then compares the recorded plays, volume
 * changes and stops. The volume heard combines the base volume, the start and end fades, the
 * silence factor and the controlled factor, and is cut to whole hundredths. Fades and controlled
 * ramps step every 100 ms, the silence switch every 6 frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/assets/GameAssets.h"
#include "game/utils/sound/SoundFixture.h"
#include "utils/sound/CycledSound.h"
#include "utils/sound/SoundElementParams.h"

using namespace zelvo;
using zelvo::test::Heard;

namespace {
class Element : public zelvo::test::SoundFixture {};
using Action = platform::media::RecordingAudio::Action;
using Volumes = std::vector<std::pair<std::int64_t, long>>;
}  // namespace

// Unknown keys are dropped without an error, and a field whose key is absent keeps its default:
// volume 100, no repeat, all times and fades 0.
TEST(SoundElementParams, TakesTheKeysThatNameFieldsAndIgnoresTheRest) {
    const SoundElementParams p(platform::json::Json{{"volume", 20}, {"loudness", 99}});
    EXPECT_EQ(p.volume, 20);
    EXPECT_EQ(p.startTime, 0);
    EXPECT_EQ(p.endTime, 0);
    EXPECT_EQ(p.startFading, 0);
    EXPECT_EQ(p.endFading, 0);
    EXPECT_FALSE(p.repeat);
    const SoundElementParams all(platform::json::Json{
        {"startTime", 24}, {"endTime", 30}, {"startFading", 6}, {"endFading", 6}, {"repeat", true}});
    EXPECT_EQ(all.volume, 100);
    // 24 + 30 + 6 + 6 = 66.
    EXPECT_EQ(all.startTime + all.endTime + all.startFading + all.endFading, 66);
    EXPECT_TRUE(all.repeat);
}

// The expected volumes fit a step of 100 / fading hundredths, cut to whole hundredths after each
// step. With fading 6 the step is 16.67: 16, then 16 + 16.67 = 32.67 -> 32, then 48, which has
// passed the target 40 and ends the fade.
TEST_F(Element, PassesFadeInAndOutIn100MillisecondSteps) {
    struct Case {
        const char* what;
        SoundElementParams params;
        std::int64_t lengthMs;
        std::int64_t runMs;
        std::vector<Heard> expected;
    };
    // With end fading 3 on 1000 ms the fade begins at 1000 - 300 = 700. Its steps of 33.33 give 40
    // -> 6 at 800 and a negative value, played as 0, at 900, where the next pass starts. In the
    // last case 900 - 24 - 30 - 600 - 600 is below zero, so no repeat is timed although repeat is
    // set.
    const std::vector<Case> cases = {
        {"start fade 6 at volume 40 overshoots to 48",
         params(40, 6),
         5000,
         1000,
         {{0, 1, Action::Play, 0},
          {100, 1, Action::Volume, 16},
          {200, 1, Action::Volume, 32},
          {300, 1, Action::Volume, 48}}},
        {"end fade 3 at volume 40, repeating: 6, then -27 as silence, then a new pass",
         params(40, 0, 3, true),
         1000,
         1000,
         {{0, 1, Action::Play, 40},
          {800, 1, Action::Volume, 6},
          {900, 1, Action::Volume, 0},
          {900, 2, Action::Play, 40}}},
        {"a one-shot stops at the end of its data",
         params(40),
         600,
         2000,
         {{0, 1, Action::Play, 40}, {600, 1, Action::Stop, 40}}},
        {"times and fades longer than the data: one pass to the end, nothing follows",
         params(40, 6, 6, true, 24, 30),
         900,
         3000,
         {{0, 1, Action::Play, 0},
          {100, 1, Action::Volume, 16},
          {200, 1, Action::Volume, 32},
          {300, 1, Action::Volume, 48}}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Records are looked up by path, so each case needs a path of its own; heard() then counts
        // its channels from 1 again.
        const std::string path = "case" + std::to_string(n++) + ".wav";
        auto e = element(path, c.lengthMs, c.params);
        // The clock runs on from case to case, so the recorded times are moved back by the start
        // of this one before the comparison.
        const auto start = rt.nowMs();
        e->soundPlay();
        rt.advance(c.runMs);
        auto got = heard(path);
        for (auto& h : got) h.at -= start;
        EXPECT_EQ(got, c.expected) << c.what;
        // Ends a repeating element here; otherwise its timers would go on running while the next
        // case advances the clock.
        e->soundStop();
    }
}

// Unlike the plain element, which starts its next pass when the end fade has reached silence, this
// one starts it together with the fade, so two channels sound at once.
TEST_F(Element, DrumLoopsOverlapTheEndingPassWithTheNextOne) {
    // Volume 40, start and end fading 6, start time 24 and end time 30 on 3000 ms of data: each
    // pass ends 1,200 + 30 ms before the end of the data; the ending pass falls 23, 6, silence
    // while the new one rises 16, 32, 48.
    auto e = element<CycledSound>("spin.wav", 3000, params(40, 6, 6, true, 24, 30));
    e->soundPlay();
    // 1,746 ms after the play. The start time comes off too: the pass begins 24 ms into the data,
    // so it ends at position 24 + 1,746 = 1,770, which is 1,230 ms before the end.
    const std::int64_t end = 3000 - 24 - 30 - 600 - 600;
    rt.advance(end - 1);
    // One millisecond before the end only the start fade has been heard. The times are absolute
    // here, which works because the play began at clock 0.
    EXPECT_EQ(volumes("spin.wav", 1), (Volumes{{100, 16}, {200, 32}, {300, 48}}));
    rt.advance(1);
    ASSERT_EQ(e->endingChannel().get() != nullptr, true);
    rt.advance(400);
    EXPECT_EQ(volumes("spin.wav", 1),
              (Volumes{{100, 16}, {200, 32}, {300, 48}, {end + 100, 23}, {end + 200, 6}, {end + 300, 0}}));
    EXPECT_EQ(volumes("spin.wav", 2), (Volumes{{end + 100, 16}, {end + 200, 32}, {end + 300, 48}}));
    const auto plays = heard("spin.wav");
    EXPECT_EQ(std::count_if(plays.begin(), plays.end(), [](auto& h) { return h.action == Action::Play; }), 2);

    // Stopped while a pass ends: both channels stop at once.
    rt.advance(end - 400 - 50);
    // The second pass began at 1,746 and ends at 3,492. The clock goes from 3,442 to 3,542, so the
    // stop falls 50 ms into the fade, before its first step.
    rt.advance(100);  // the second pass has ended, its fade is running
    ASSERT_NE(e->endingChannel(), nullptr);
    e->soundStop();
    const auto now = rt.nowMs();
    int stops = 0;
    for (const auto& h : heard("spin.wav"))
        if (h.action == Action::Stop) {
            // Holds for every stop of this sound, so the first channel, long faded to silence,
            // must not have left a stop record of its own.
            EXPECT_EQ(h.at, now);
            ++stops;
        }
    EXPECT_EQ(stops, 2);
    const auto before = audio.recordsOf("spin.wav").size();
    rt.advance(1000);
    // Looks only at what was recorded after the stop: a timer left over from either pass must not
    // start another one.
    for (std::size_t i = before; i < audio.recordsOf("spin.wav").size(); ++i)
        EXPECT_NE(audio.recordsOf("spin.wav")[i].action, Action::Play);
}

// The stop at 150 falls between the steps at 100 and 200. It is recorded at the volume reached,
// 16, and the step due at 200 must not follow.
TEST_F(Element, StoppingDuringAStartFadeEndsTheFade) {
    auto e = element("fade.wav", 5000, params(40, 6));
    e->soundPlay();
    rt.advance(150);
    e->soundStop();
    rt.advance(1000);
    EXPECT_EQ(heard("fade.wav"),
              (std::vector<Heard>{
                  {0, 1, Action::Play, 0}, {100, 1, Action::Volume, 16}, {150, 1, Action::Stop, 16}}));
}

// The element follows only its latest channel. The first gets no stop record at its data's end at
// 1000, while the second is stopped at 500 + 1000 = 1500, after which the element holds no
// channel.
TEST_F(Element, PlayingAgainLeavesTheEarlierChannelToPlayOutUntouched) {
    auto e = element("again.wav", 1000, params(40));
    e->soundPlay();
    rt.advance(500);
    e->soundPlay();
    rt.advance(2000);
    EXPECT_EQ(heard("again.wav"),
              (std::vector<Heard>{
                  {0, 1, Action::Play, 40}, {500, 2, Action::Play, 40}, {1500, 2, Action::Stop, 40}}));
    EXPECT_EQ(e->channel(), nullptr);
}

TEST_F(Element, NothingPlaysWithoutDataOrWithoutAChannel) {
    SoundElement empty("empty", "empty.mp3");
    empty.soundPlay();
    EXPECT_EQ(empty.channel(), nullptr);
    EXPECT_EQ(empty.progress(), 0);

    // Having data is enough for a progress of 1. With no channel to be had, the play is dropped
    // and, even with repeat set, not tried again later.
    auto e = element("busy.wav", 1000, params(40, 6, 6, true));
    EXPECT_EQ(e->progress(), 1);
    audio.channelLimit(0);
    e->soundPlay();
    rt.advance(3000);
    EXPECT_EQ(e->channel(), nullptr);
    EXPECT_TRUE(audio.recordsOf("busy.wav").empty());
}

TEST_F(Element, LoadedFilesComeFromTheMusicFolderOfTheInstallDirectory) {
    // The directory is static and outlives the test, so it is kept here and put back at the end.
    const std::string install = GameAssets::applicationDirectory();
    GameAssets::applicationDirectory("/install");
    const std::string folder = "/install/EmbdedSrc/musik/";
    audio.failLoad(folder + "broken.wav");

    SoundElement loaded("loaded", "loaded.wav");
    loaded.startLoad();
    EXPECT_EQ(loaded.progress(), 1);
    ASSERT_NE(loaded.sound(), nullptr);
    EXPECT_EQ(loaded.sound()->path(), folder + "loaded.wav");
    SoundElement broken("broken", "broken.wav");
    broken.startLoad();
    EXPECT_EQ(broken.progress(), 0);
    EXPECT_EQ(broken.sound(), nullptr);

    // The asset keeper's sounds: each file's end reported, a broken one skipped.
    std::vector<double> ratios;
    auto& assets = GameAssets::getInstance();
    assets.LoadSounds({"a.wav", "broken.wav"}, [&](double ratio) { ratios.push_back(ratio); });
    // Two files give 1/2 and 2/2; the one that fails to load still counts towards the ratio.
    EXPECT_EQ(ratios, (std::vector<double>{0.5, 1}));
    ASSERT_NE(assets.getSound("a.wav"), nullptr);
    EXPECT_EQ(assets.getSound("a.wav")->path(), folder + "a.wav");
    EXPECT_EQ(assets.getSound("broken.wav"), nullptr);
    GameAssets::dropInstance();
    GameAssets::applicationDirectory(install);
}

// The factor starts at 0 and runs opposite to the flag: silence(false) leads to 1, silence(true)
// to 0. While the element is stopped a write sets it directly, without the 20 steps.
TEST_F(Element, BeforeTheFirstSilenceWriteAnElementIsSilent) {
    auto e = element("quiet.wav", 1000, params(40), false);
    e->soundPlay();
    EXPECT_EQ(heard("quiet.wav").front(), (Heard{0, 1, Action::Play, 0}));
    e->soundStop();
    e->silence(false);  // stopped: at once
    EXPECT_EQ(e->silenceValue(), 1);
    e->silence(true);
    EXPECT_EQ(e->silenceValue(), 0);
}

TEST_F(Element, TheSwitchFadesAPlayingElementIn20StepsOf6Frames) {
    struct Case {
        const char* what;
        bool startAudible;
        std::vector<bool> writes;  // silence values written one after another at the start
        int steps;                 // steps until the factor rests
        double step;               // the factor's change per step
    };
    const std::vector<Case> cases = {
        {"silencing", true, {true}, 20, -0.05},
        {"un-silencing", false, {false}, 20, 0.05},
        {"two writes in a row move it twice as fast", true, {true, true}, 10, -0.1},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = "switch" + std::to_string(n++) + ".wav";
        // Ten minutes of data keep the one-shot from ending while the factor moves.
        auto e = element(path, 600000, params(40), c.startAudible);
        e->soundPlay();
        const auto start = rt.frameCount();
        for (bool w : c.writes) e->silence(w);
        // The 30 frames on top are room for five more steps, so a chain that failed to end would
        // show up below.
        frames(6 * c.steps + 30);
        const auto got = volumes(path, 1);
        double factor = c.startAudible ? 1 : 0;
        for (int k = 1; k <= c.steps; ++k) {
            factor = std::clamp(factor + c.step, 0.0, 1.0);
            // The last change heard at the step's frame (one per running chain).
            const std::int64_t at = frameAt(static_cast<int>(start) + 6 * k);
            // Searched from the back because two chains write at the same frame, and only the
            // later value contains both steps.
            auto it = std::find_if(got.rbegin(), got.rend(), [at](auto& v) { return v.first == at; });
            ASSERT_NE(it, got.rend()) << c.what << " step " << k;
            // The tiny addition keeps a product such as 40 x 0.95 from being cut to 37 when its
            // floating-point value lies just below 38.
            EXPECT_EQ(it->second, std::lround(std::trunc(40 * factor + 1e-9))) << c.what << " step " << k;
        }
        // Nothing moves once the factor rests (a chain that finds it there makes one last step).
        ASSERT_FALSE(got.empty());
        EXPECT_LE(got.back().first, frameAt(static_cast<int>(start) + 6 * (c.steps + 1))) << c.what;
        // 20 steps of one chain or 10 steps of two, plus one last step: at most 21 changes in each
        // case.
        EXPECT_LE(got.size(), static_cast<std::size_t>(c.steps) * c.writes.size() + 1) << c.what;
        EXPECT_EQ(e->silenceValue(), c.startAudible ? 0 : 1) << c.what;
        e->soundStop();
    }
}

// The switch needs the frame timer for its steps; without one even a playing element jumps to the
// new factor. The stage and the fixture both hold the timer, so both references have to go.
TEST_F(Element, ASilenceWriteBeforeTheFrameTimerExistsAppliesAtOnce) {
    timer->removeFromParent(true);
    timer.reset();
    ASSERT_EQ(EnterFrameTimer::globalTimer(), nullptr);
    auto e = element("early.wav", 10000, params(40));
    e->soundPlay();
    e->silence(true);
    EXPECT_EQ(e->silenceValue(), 0);
    EXPECT_EQ(volumes("early.wav", 1), (Volumes{{0, 0}}));
    frames(200);
    EXPECT_EQ(volumes("early.wav", 1).size(), 1u);
}

// Targets are percentages, the factor runs from 0 to 1. From 1 to 0.25 is 0.75 / 0.04 = 18.75, so
// 19 steps. A 0 written with no ramp running silences the channel in one change but leaves the
// factor at 1.
TEST_F(Element, ControlledVolumeRampsIn100MillisecondSteps) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, double>> writes;  // (time, target)
        std::int64_t runMs;
        int volumeSteps;  // volume changes heard
        double finalFactor;
    };
    const std::vector<Case> cases = {
        {"down to 25 falls 0.04 a step: 19 steps", {{0, 25}}, 3000, 19, 0.25},
        {"0 ramps nothing and applies at once", {{0, 0}}, 3000, 1, 1.0},
        {"a ramp towards 25 turns to 0 when 0 is written", {{0, 25}, {450, 0}}, 5000, 26, 0.0},
        {"two writes at once move it twice as fast", {{0, 25}, {0, 25}}, 3000, 19, 0.25},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = "ramp" + std::to_string(n++) + ".wav";
        auto e = element(path, 600000, params(40));
        e->soundPlay();
        const auto start = rt.nowMs();
        for (const auto& [at, target] : c.writes) {
            // Write times count from the case's start, so only the part not yet elapsed is
            // advanced; for two writes at the same time that is 0.
            rt.advance(start + at - rt.nowMs());
            e->controlledVolume(target);
        }
        rt.advance(start + c.runMs - rt.nowMs());
        EXPECT_EQ(static_cast<int>(volumes(path, 1).size()), c.volumeSteps) << c.what;
        EXPECT_NEAR(e->currentControlledVolume(), c.finalFactor, 1e-9) << c.what;
        e->soundStop();
    }

    // The channel keeps the last step's volume: 40 x 0.24 = 9.6 -> 0.09; up again takes 38 steps.
    auto e = element("updown.wav", 600000, params(40));
    e->soundPlay();
    const auto start = rt.nowMs();
    e->controlledVolume(25);
    rt.advance(1900);
    EXPECT_EQ(volumes("updown.wav", 1).back(), (std::pair<std::int64_t, long>{start + 1900, 9}));
    e->controlledVolume(100);
    // 38 steps last 3,800 ms, so one millisecond earlier the last step is still due.
    rt.advance(3799);
    EXPECT_LT(e->currentControlledVolume(), 1);
    rt.advance(1);
    EXPECT_EQ(e->currentControlledVolume(), 1);
    EXPECT_EQ(volumes("updown.wav", 1).size(), 19u + 38u);
}

TEST_F(Element, TheControlledFactorStaysWithTheElementBetweenPasses) {
    // A one-shot that ends before its ramp: the factor rests where it stood, the next pass
    // starts with it.
    auto e = element("notice.wav", 450, params(40));
    e->controlledVolume(25);  // written while stopped, played at once: the ramp runs
    e->soundPlay();
    rt.advance(1000);
    // Steps at 100, 200, 300 and 400 fit into the 450 ms: 1 - 4 x 0.04 = 0.84. The next pass
    // starts at 40 x 0.84 = 33.6, heard as 33.
    EXPECT_NEAR(e->currentControlledVolume(), 0.84, 1e-9);
    e->soundPlay();
    EXPECT_EQ(heard("notice.wav").back(), (Heard{1000, 2, Action::Play, 33}));

    // Volume 17 at factor 0.25 is 4 hundredths.
    auto music = element("music.wav", 600000, params(17));
    music->soundPlay();
    music->controlledVolume(25);
    rt.advance(2000);
    // The element is already audible, so the write moves nothing, but its chain still makes one
    // step after 6 frames, which sets the volume anew: 17 x 0.25 = 4.25 -> 4.
    music->silence(false);
    frames(7);
    EXPECT_EQ(volumes("music.wav", 1).back().second, 4);

    // Written while stopped and not played within 100 ms: the target waits, the factor stays.
    auto idle = element("idle.wav", 1000, params(40));
    idle->controlledVolume(10);
    // Long enough for the first 100 ms step to fall due while the element is stopped, so no ramp
    // is left when it plays.
    rt.advance(200);
    idle->soundPlay();
    rt.advance(500);
    EXPECT_EQ(idle->currentControlledVolume(), 1);
}
