/*
 * Drives the game's sound service against a recording audio device on a virtual clock and compares
 * what was played, when and how loud. A test first calls startLoadSounds(), which registers the
 * elements and starts the music at volume 0, then turns the switches and lets time or frames pass.
 * Two sets of switches matter: those of the service, which decide what is audible, and those
 * stored with the current player, which decide whether a duck takes effect. A silenceValue of 1
 * means an element is at its full volume and 0 that it is silent.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "core/assets/GameAssets.h"
#include "game/utils/sound/SoundFixture.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/sound/CycledSound.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundController.h"

using namespace zelvo;
using zelvo::test::Heard;

namespace {

using Action = platform::media::RecordingAudio::Action;

// The service with its sounds bound (every file 600 ms, the loops 3 s, the music 8 s), and a
// current player whose stored switches the test sets.
class Service : public zelvo::test::SoundFixture {
  protected:
    // main is a member, so it already exists when this body runs. The lengths only have to be set
    // before a test calls startLoadSounds(), which begins to play the music.
    Service() {
        audio.defaultLengthMs(600);
        for (const char* loop :
             {"Sound_regular_spin_01", "Sound_zelvo_storm_spin_01", "Sound_zelvo_reel_wood_spin"})
            audio.soundLength(EmbedSounds::pathOf(EmbedSounds::asset(loop)), 3000);
        audio.soundLength(path(EmbdedSounds::ZELVO_CUE), 8000);
        auto& players = *GameStorage::getInstance().playerStorage();
        // The storage is a singleton, so a player made by an earlier test may still be there; the
        // switches are therefore reset below in either case.
        if (!players.current()) players.createCurrentPlayer(platform::json::Json{{"id", 1}});
        stored(false, false);
        // Listeners that an earlier test left on the assets go with the old instance.
        GameAssets::dropInstance();
    }
    ~Service() override {
        GameAssets::dropInstance();
        // A test may install a sink that captures its own locals by reference, so the sink must
        // not outlive the test.
        DebugTrace::sink(nullptr);
    }

    static void stored(bool sound, bool music) {
        auto settings = GameStorage::getInstance().playerStorage()->current()->settings();
        settings->is_sound(sound);
        settings->is_music(music);
    }
    static std::string path(const std::string& name) {
        return EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name));
    }
    // at() throws for a name that is not registered, so a wrong name ends the test instead of
    // adding an empty entry.
    SoundElement& element(const std::string& name) { return *service().sounds().at(name); }
    EmbdedSounds& service() { return *main.embdedSound(); }

    Zelvo main;
};

}  // namespace

TEST_F(Service, RegistersTheNamedSoundsWithTheirKindsVolumesAndPasses) {
    main.startLoadSounds();
    const auto& sounds = service().sounds();
    ASSERT_EQ(sounds.size(), 37u);
    std::map<int, int> byVolume;
    for (const auto& [name, e] : sounds) {
        EXPECT_EQ(e->name(), name);
        EXPECT_EQ(e->type(), name == "zelvo_cue" ? SoundElement::MUSIC : SoundElement::SOUND) << name;
        // Being cycled and being repeated are different things: zelvo_reel_wood_spin repeats, as
        // the table below shows, yet it is a plain element.
        const bool cycled = dynamic_cast<CycledSound*>(e.get()) != nullptr;
        EXPECT_EQ(cycled, name == "regular_spin_01" || name == "zelvo_storm_spin_01") << name;
        EXPECT_NE(e->sound(), nullptr) << name;
        ++byVolume[e->volume()];
    }
    // The counts add up to the 37 elements: 2 + 1 + 1 + 33. The single 17 is the music and the
    // single 20 the button's hover sound.
    EXPECT_EQ(byVolume, (std::map<int, int>{{10, 2}, {17, 1}, {20, 1}, {40, 33}}));
    EXPECT_EQ(service().loadStatus(), 1);
    struct Pass {
        const char* name;
        int startTime, endTime, startFading, endFading;
        bool repeat;
    };
    for (const auto& p :
         {Pass{"zelvo_cue", 24, 26, 0, 0, true}, Pass{"regular_spin_01", 24, 30, 6, 6, true},
          Pass{"zelvo_storm_spin_01", 24, 40, 6, 6, true}, Pass{"zelvo_reel_wood_spin", 0, 0, 0, 0, true},
          Pass{"generic_btn_03_press", 0, 0, 0, 0, false}}) {
        const auto& params = sounds.at(p.name)->params();
        EXPECT_EQ(params.startTime, p.startTime) << p.name;
        EXPECT_EQ(params.endTime, p.endTime) << p.name;
        EXPECT_EQ(params.startFading, p.startFading) << p.name;
        EXPECT_EQ(params.endFading, p.endFading) << p.name;
        EXPECT_EQ(params.repeat, p.repeat) << p.name;
    }
    // Two names may share one file, but each has its own sound object, so changing the volume of
    // one leaves the other alone.
    EXPECT_EQ(sounds.at("win_big_chain")->path(), sounds.at("win_big_01")->path());
    EXPECT_NE(sounds.at("win_big_chain")->sound(),
              sounds.at("win_big_01")->sound());  // an element of its own
    EXPECT_EQ(sounds.at("zelvo_reel_chain")->path(), "zelvo_reel_appear_01.mp3");
    EXPECT_NE(path("spin_btn_generic_btn_blue"), path("spin_btn_generic_btn_red"));
}

TEST_F(Service, LoadingMovesTheBarFrom10To30AndStartsTheSilentMusic) {
    main.startLoadSounds();
    EXPECT_EQ(main.totalLoadedPercent(), 30u);
    EXPECT_EQ(main.infoText(), "30 loaded");
    EXPECT_TRUE(GameAssets::getInstance().hasEventListener(GameAssets::PROGRESS));
    EXPECT_TRUE(GameAssets::getInstance().hasEventListener(GameAssets::INITIALIZED));
    ASSERT_NE(main.sound(), nullptr);
    EXPECT_NE(element(EmbdedSounds::ZELVO_CUE).channel(), nullptr);
    // A record reads as time in ms, number of the play, action and volume. The music already runs
    // here, at volume 0, so switching it on later has only to raise the volume.
    EXPECT_EQ(heard(path(EmbdedSounds::ZELVO_CUE)), (std::vector<Heard>{{0, 1, Action::Play, 0}}));
    EXPECT_FALSE(service().canPlaySound());
    EXPECT_FALSE(service().canPlayMusic());

    // Half of the asset progress takes the bar from 30 to 60. INITIALIZED then sets it to 89 and
    // removes the progress listener.
    GameAssets::getInstance().dispatchEventWith(GameAssets::PROGRESS, false, GameAssets::Progress{0.5, 1});
    EXPECT_EQ(main.totalLoadedPercent(), 60u);
    GameAssets::getInstance().dispatchEventWith(GameAssets::INITIALIZED);
    EXPECT_EQ(main.totalLoadedPercent(), 89u);
    EXPECT_EQ(main.infoText(), "initialize device");
    EXPECT_FALSE(GameAssets::getInstance().hasEventListener(GameAssets::PROGRESS));
}

TEST_F(Service, PressesAreInaudibleUntilTheSwitchesAreWritten) {
    main.startLoadSounds();
    // With the switch off the press is still played, at volume 0, and ends by itself after its 600
    // ms.
    service().soundPlay(EmbdedSounds::GENERIC_BTN_PRESS);
    // Goes past the end of the first press, so the next one is recorded as play 2.
    rt.advance(1000);
    service().canPlaySounds(true);
    service().canPlayMusic(true);
    service().soundPlay(EmbdedSounds::GENERIC_BTN_PRESS);
    service().soundPlay(EmbdedSounds::GENERIC_BTN_OVER);
    EXPECT_EQ(heard(path(EmbdedSounds::GENERIC_BTN_PRESS)),
              (std::vector<Heard>{
                  {0, 1, Action::Play, 0}, {600, 1, Action::Stop, 0}, {1000, 2, Action::Play, 40}}));
    EXPECT_EQ(heard(path(EmbdedSounds::GENERIC_BTN_OVER)).back(), (Heard{1000, 1, Action::Play, 20}));
}

TEST_F(Service, TheSwitchesFadeTheirKindOverTwentyStepsOfSixFrames) {
    main.startLoadSounds();
    service().canPlaySounds(true);  // nothing plays: at once
    service().soundPlay(EmbdedSounds::REGULAR_SPIN);
    rt.advance(300);  // the start fade is over: 48
    const auto start = rt.frameCount();
    service().canPlayMusic(true);    // the music plays: it rises
    service().canPlaySounds(false);  // the drums play: they fall
    // Twenty steps of six frames take 120 frames; the twelve extra would reveal a step too many.
    frames(6 * 20 + 12);
    const auto music = volumes(path(EmbdedSounds::ZELVO_CUE), 1);
    const auto drums = volumes(path(EmbdedSounds::REGULAR_SPIN), 1);
    ASSERT_FALSE(drums.empty());
    ASSERT_EQ(music.size(), 20u);
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(music[k - 1].first, frameAt(static_cast<int>(start) + 6 * k));
        // Each step adds a twentieth of 17 and the device gets whole numbers, cut off: step 1 is
        // 0.85 and gives 0, step 2 is 1.7 and gives 1, step 20 gives 17. The tiny addend keeps a
        // product that lands just below a whole number from losing one.
        EXPECT_EQ(music[k - 1].second, static_cast<long>(17 * 0.05 * k + 1e-9));
    }
    EXPECT_EQ(music.back().second, 17);
    // The drums' pass ends at 1,746 ms: the fall goes on on the next pass's channel.
    EXPECT_EQ(drums.back().second, 0);
    EXPECT_EQ(volumes(path(EmbdedSounds::REGULAR_SPIN), 2).back().second, 0);
    EXPECT_EQ(element(EmbdedSounds::REGULAR_SPIN).silenceValue(), 0);
    EXPECT_TRUE(service().canPlayMusic());
    EXPECT_FALSE(service().canPlaySound());
    // The kinds are kept apart.
    EXPECT_EQ(element(EmbdedSounds::GENERIC_BTN_PRESS).silenceValue(), 0);
    EXPECT_EQ(element(EmbdedSounds::ZELVO_CUE).silenceValue(), 1);
}

TEST_F(Service, DuckingFollowsTheStoredSwitchAndIsAFlagNotACount) {
    main.startLoadSounds();
    struct Case {
        const char* what;
        bool storedMusic;
        std::vector<bool> writes;
        bool ducked;
    };
    for (const auto& c : std::vector<Case>{
             {"music stored off: a duck sets nothing", false, {true}, false},
             {"stored on: ducked", true, {true}, true},
             {"two ducks and one release leave it released", true, {true, true, false}, false}}) {
        // Must come before the ducks, since a duck looks at the stored switch at the moment it is
        // written.
        stored(false, c.storedMusic);
        // In the last case the second duck changes nothing and the one release undoes both; a
        // counter would still stand at 1 and keep the music silent.
        for (bool w : c.writes) service().elementSilence(EmbdedSounds::ZELVO_CUE, w);
        service().canPlayMusic(true);
        // One step more than the twenty of a fade, so the value has settled when it is read.
        frames(6 * 21);  // the music plays: its silence moves on the frame timer
        EXPECT_EQ(element(EmbdedSounds::ZELVO_CUE).silenceValue() == 0, c.ducked) << c.what;
        // A release works whatever the settings.
        stored(false, false);
        service().elementSilence(EmbdedSounds::ZELVO_CUE, false);
        frames(6 * 21);
        EXPECT_EQ(element(EmbdedSounds::ZELVO_CUE).silenceValue(), 1) << c.what;
        // Brings the music back to silence, so the next case starts from the same state as the
        // first.
        service().canPlayMusic(false);
        frames(6 * 21);
    }

    // Music switched off under a duck stays silent when the popup closes.
    stored(false, true);
    service().canPlayMusic(true);
    frames(6 * 21);
    service().elementSilence(EmbdedSounds::ZELVO_CUE, true);
    service().canPlayMusic(false);
    frames(6 * 21);
    service().elementSilence(EmbdedSounds::ZELVO_CUE, false);
    frames(6 * 21);
    // The release lifts the duck, but the music switch is off and keeps the value at 0.
    EXPECT_EQ(element(EmbdedSounds::ZELVO_CUE).silenceValue(), 0);

    // Sounds duck only with the sound switch stored on.
    stored(false, true);
    // The stored sound switch is off, so this duck is ignored and the sound comes up at 1 below.
    // The stored music switch, which is on, does not count for a sound.
    service().elementSilence(EmbdedSounds::SLOT_STOP, true);
    service().canPlaySounds(true);
    EXPECT_EQ(element(EmbdedSounds::SLOT_STOP).silenceValue(), 1);
    stored(true, true);
    service().elementSilence(EmbdedSounds::SLOT_STOP, true);
    // Nothing of this name is playing, so the value changes at once and no frames have to pass.
    EXPECT_EQ(element(EmbdedSounds::SLOT_STOP).silenceValue(), 0);
}

TEST_F(Service, ControlledVolumesReachTheirElementAndStayBetweenPlays) {
    main.startLoadSounds();
    service().canPlaySounds(true);
    // Set before the first play; the volume then falls step by step while the sound runs.
    service().controlledVolume(EmbdedSounds::NEW_CHAKRA, 10);
    service().soundPlay(EmbdedSounds::NEW_CHAKRA);
    rt.advance(2000);  // the 600 ms notice ends after five steps: 1 - 5 x 0.04
    EXPECT_NEAR(element(EmbdedSounds::NEW_CHAKRA).currentControlledVolume(), 0.8, 1e-9);
    service().soundPlay(EmbdedSounds::NEW_CHAKRA);
    // The reduced factor carries over to the second play: 40 x 0.8 = 32.
    EXPECT_EQ(heard(path(EmbdedSounds::NEW_CHAKRA)).back().volume, 32);
    EXPECT_EQ(element(EmbdedSounds::ZELVO_REEL_CHAIN).currentControlledVolume(), 1);  // its own element
}

TEST_F(Service, UnknownNamesChangeNothing) {
    main.startLoadSounds();
    std::vector<std::string> trace;
    DebugTrace::sink([&](const std::string& line) { trace.push_back(line); });
    // The music start is already on record; clearing it makes any later entry the work of the four
    // calls below.
    audio.clearRecords();
    service().soundPlay("no_such_sound");
    service().soundStop("no_such_sound");
    service().elementSilence("no_such_sound", true);
    service().controlledVolume("no_such_sound", 25);
    rt.advance(1000);
    EXPECT_TRUE(audio.records().empty());
    // Four calls with an unknown name leave a single trace line between them.
    EXPECT_EQ(trace, (std::vector<std::string>{"I dont see sound  no_such_sound"}));
}

TEST_F(Service, TheSharedSwitchesAreReadFromTheCurrentPlayer) {
    main.startLoadSounds();
    stored(true, false);
    // Copies the stored switches into the service and stops there, so canPlaySound() can be true
    // while the elements are still at 0.
    service().readSharedParams();
    EXPECT_TRUE(service().canPlaySound());
    EXPECT_FALSE(service().canPlayMusic());
    EXPECT_EQ(element(EmbdedSounds::GENERIC_BTN_PRESS).silenceValue(), 0);  // no element changes

    // Both switches are on before the stop, so the false that follows comes from stopAllSounds()
    // and the true after it from playAllSounds().
    service().canPlaySounds(true);
    service().canPlayMusic(true);
    service().stopAllSounds();
    EXPECT_FALSE(service().canPlaySound());
    service().playAllSounds();
    EXPECT_TRUE(service().canPlaySound());
    EXPECT_TRUE(service().canPlayMusic());
}
