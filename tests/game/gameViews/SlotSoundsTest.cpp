// What the player hears of a spin, through the application's sound service on the recording
// sound output: the drums, the storm, the bonus symbol with the music under it, and the footer's
// win sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "platform/media/RecordingAudio.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundElement.h"

namespace zelvo::test {
namespace {

using Action = platform::media::RecordingAudio::Action;

class SlotSoundsTest : public SlotFixture {
protected:
    platform::media::RecordingAudio audio{rt};

    void SetUp() override {
        SlotFixture::SetUp();
        audio.soundLength(path(EmbdedSounds::ZELVO_CUE), 60000);
        for (const char* loop : {EmbdedSounds::REGULAR_SPIN, EmbdedSounds::ZELVO_STORM_SPIN}) audio.soundLength(path(loop), 3000);
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        sounds().canPlayMusic(true);
        sounds().soundPlay(EmbdedSounds::ZELVO_CUE);  // the background music, as at start-up
        build();
        screen->barrel()->updateVadar();
        for (const auto& line : screen->barrel()->barrelVadar()->lines()) {
            line->addEventListener(BarrelVadarLineController::END_MOVE, [this] {
                // The drum's "slot_stop" comes after its "end_move".
                ends.push_back({rt.nowMs(), plays("slot_stop")});
            });
        }
    }
    void TearDown() override {
        for (const auto& [name, element] : sounds().sounds()) element->soundStop();
        SlotFixture::TearDown();
    }

    EmbdedSounds& sounds() { return *app.embdedSound(); }
    static std::string path(const std::string& name) { return EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name)); }
    std::vector<platform::media::RecordingAudio::Record> heard(const std::string& name, Action action) const {
        std::vector<platform::media::RecordingAudio::Record> out;
        for (const auto& r : audio.recordsOf(path(name)))
            if (r.action == action) out.push_back(r);
        return out;
    }
    int plays(const std::string& name) const { return static_cast<int>(heard(name, Action::Play).size()); }
    // The volumes the music was set to, in hundredths, from `fromMs` on.
    std::vector<long> musicVolumes(std::int64_t fromMs) const {
        std::vector<long> out;
        for (const auto& r : audio.recordsOf(path(EmbdedSounds::ZELVO_CUE)))
            if (r.atMs >= fromMs && r.action != Action::Stop) out.push_back(std::lround(r.volume * 100));
        return out;
    }

    struct End {
        std::int64_t atMs;
        int slotStopsBefore;
    };
    std::vector<End> ends;
};

TEST_F(SlotSoundsTest, TheDrumsTheStormAndTheBonusSymbolAreHeard) {
    struct Case {
        const char* what;
        bool storm;
        bool bonusSymbol;
    };
    for (const auto& c : std::vector<Case>{{"a plain spin", false, false},
                                           {"a storm", true, false},
                                           {"a bonus symbol", false, true}}) {
        SCOPED_TRACE(c.what);
        audio.clearRecords();
        ends.clear();
        Answer answer;
        answer.storm = c.storm;
        if (c.bonusSymbol) answer.fist = {10, 3, 4, 5, 6};
        const std::int64_t start = rt.nowMs();
        screen->startRotation(1);
        answerSpin(lastSpin(), answer);
        ASSERT_TRUE(runUntilStop());
        ms(4000);  // the music's ramps run out

        // "slot_stop" once per drum, each after the drum's "end_move".
        ASSERT_EQ(ends.size(), 5u);
        EXPECT_EQ(plays("slot_stop"), 5);
        for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_EQ(ends[i].slotStopsBefore, static_cast<int>(i)) << i;
        const std::int64_t lastStands = ends.back().atMs;

        EXPECT_EQ(plays("spin_accelerate_01"), 1);
        const auto spinLoop = heard("regular_spin_01", Action::Play);
        ASSERT_FALSE(spinLoop.empty());
        EXPECT_EQ(spinLoop.front().atMs, start + 200);
        const auto spinLoopStops = heard("regular_spin_01", Action::Stop);
        ASSERT_FALSE(spinLoopStops.empty());
        EXPECT_LE(spinLoop.back().atMs, spinLoopStops.back().atMs) << "nothing of the loop plays on";

        const auto stormLoop = heard("zelvo_storm_spin_01", Action::Play);
        if (c.storm) {
            EXPECT_EQ(plays("zelvo_storm_01"), 1);
            ASSERT_FALSE(stormLoop.empty());
            EXPECT_EQ(stormLoop.front().atMs, start + 2000);  // at the look that saw the answer
            EXPECT_EQ(heard("regular_spin_01", Action::Stop).front().atMs, start + 2000) << "the storm ends the loop";
            EXPECT_EQ(heard("zelvo_storm_spin_01", Action::Stop).back().atMs, lastStands);
            EXPECT_GE(lastStands, start + 8000);  // braked 6000 ms after the answer was seen
        } else {
            EXPECT_EQ(plays("zelvo_storm_01"), 0);
            EXPECT_TRUE(stormLoop.empty());
            EXPECT_EQ(spinLoopStops.back().atMs, lastStands) << "the loop stops when the last drum stands";
        }

        const auto music = musicVolumes(lastStands);
        if (c.bonusSymbol) {
            const auto appear = heard("zelvo_reel_appear", Action::Play);
            ASSERT_EQ(appear.size(), 1u);
            EXPECT_EQ(appear[0].atMs, lastStands);
            // 17 at full controlled volume, 4 at a quarter of it while the wheel is awaited (and
            // silence while its window is open, when the player's stored music switch is on); back
            // to full once the wheel closed.
            ASSERT_FALSE(music.empty());
            EXPECT_NE(std::find(music.begin(), music.end(), 4), music.end());
            EXPECT_LE(*std::min_element(music.begin(), music.end()), 4);
            EXPECT_EQ(music.back(), 17);
        } else {
            EXPECT_EQ(plays("zelvo_reel_appear"), 0);
            EXPECT_TRUE(std::all_of(music.begin(), music.end(), [](long v) { return v == 17; }));
        }
        EXPECT_EQ(sounds().sounds().at(EmbdedSounds::ZELVO_CUE)->currentControlledVolume(), 1);
        MainServerVars::storm(false);
    }
}

TEST_F(SlotSoundsTest, TheFooterCountsUpTheWinWithItsSoundAndAFailedSpinShowsNone) {
    struct Case {
        const char* what;
        int winningSilver;
        bool failed;
        const char* sound;  // heard at the end of the spin, or none
    };
    for (const auto& c : std::vector<Case>{{"no win", 0, false, nullptr},
                                           {"a regular win", 99, false, "win_regular_01"},
                                           {"a big win", 100, false, "win_big_01"},
                                           {"a failed spin after a big win", 250, true, nullptr}}) {
        SCOPED_TRACE(c.what);
        audio.clearRecords();
        // The silver won by the spin before, for the failed spin.
        MainServerVars::user().winningSilver(c.winningSilver);
        screen->startRotation(1);
        if (c.failed) {
            failSpin();
        } else {
            Answer answer;
            answer.winningSilver = c.winningSilver;
            answerSpin(lastSpin(), answer);
        }
        ASSERT_TRUE(runUntilStop());
        const std::int64_t ended = rt.nowMs();
        ms(1500);  // the count-up runs out
        closePopups();
        for (const char* sound : {"win_regular_01", "win_big_01"}) {
            const auto played = heard(sound, Action::Play);
            if (c.sound && std::string(c.sound) == sound) {
                ASSERT_EQ(played.size(), 1u) << sound;
                EXPECT_LE(played[0].atMs, ended) << "with the end of the spin";
            } else {
                EXPECT_TRUE(played.empty()) << sound;
            }
        }
        EXPECT_EQ(shownSilverWin(), c.failed ? 0 : c.winningSilver);
        EXPECT_EQ(shownZelvo(), 0);
    }
}

}  // namespace
}  // namespace zelvo::test
