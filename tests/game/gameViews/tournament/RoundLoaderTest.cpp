// The round start overlay on the virtual clock, with the recording sound output and the skin
// switch written down: its timeline, the waiting form, its texts and a failed atlas load.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/invite/MainInviteButton.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "platform/media/MediaError.h"
#include "platform/media/RecordingAudio.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundElement.h"

namespace zelvo::test {
namespace {

using Action = platform::media::RecordingAudio::Action;

// The overlay with the asset keeper's answer played by the test: given at once when `answer` is
// set, else kept until `deliver`.
class ScriptedLoader : public RoundLoader {
public:
    // When set, the answer is given inside loadAtlases, so show has already dealt with it when it
    // returns. That is what lets the tests check the skin or the error window with no time passed.
    std::optional<GameAssets::AdditionalAssets> answer;
    AssetsAnswer pending;
    int asked = 0;
    void deliver(const GameAssets::AdditionalAssets& a) {
        if (pending) pending(a);
    }

protected:
    void loadAtlases(AssetsAnswer a) override {
        ++asked;
        if (answer) a(*answer);
        else pending = std::move(a);
    }
};

class RoundLoaderTest : public TournamentFixture {
protected:
    platform::media::RecordingAudio audio{rt};
    std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();

    void SetUp() override {
        TournamentFixture::SetUp();
        // A current player with sound and music switched on, as the tests listen for both.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(
            Json{{"id", 7}, {"silver", 1000}, {"is_sound", true}, {"is_music", true}, {"setting", {{"rate", 25}}}});
        // One minute, longer than the 20 seconds the timeline is followed, so the music does not
        // run out while its volume is being checked.
        audio.soundLength(path(EmbdedSounds::ZELVO_CUE), 60000);
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        sounds().canPlayMusic(true);
        sounds().soundPlay(EmbdedSounds::ZELVO_CUE);
        screen->fakeSkin = true;
        loadGeneratedArt();  // the overlay's background and cube
        build();
        loader->init();
        // The view is put on the stage only after the screen is built and the overlay has been
        // initialised.
        director.stage().addChild(loader->view());
    }
    void TearDown() override {
        loader->dispose();
        // The sounds are released from any silence and stopped while the fixture they play through
        // still stands.
        for (const auto& [name, element] : sounds().sounds()) {
            element->popupSilence(false);
            element->soundStop();
        }
        TournamentFixture::TearDown();
    }

    EmbdedSounds& sounds() { return *app.embdedSound(); }
    static std::string path(const std::string& name) { return EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name)); }
    std::vector<std::int64_t> played(const std::string& name) const {
        // The virtual times at which the sound was started; other recorded actions are left out,
        // so the size is the number of starts.
        std::vector<std::int64_t> at;
        for (const auto& r : audio.recordsOf(path(name)))
            if (r.action == Action::Play) at.push_back(r.atMs);
        return at;
    }
    // How loud the music is let through by the duck: 1 open, 0 ducked (it fades between them).
    double musicLetThrough() { return sounds().sounds().at(EmbdedSounds::ZELVO_CUE)->silenceValue(); }
    std::string count() const {
        // A text that has been taken off its parent counts as not shown, even if the object still
        // holds its last words.
        const auto text = loader->countText();
        return text && text->parent() ? text->text() : "";
    }
    // Full progress and no error, which the overlay takes as a successful load.
    static GameAssets::AdditionalAssets loaded() { return {1, std::nullopt}; }
};

TEST_F(RoundLoaderTest, TheTimelineFromTheAtlasesToTheMusic) {
    loader->answer = loaded();
    auto record = join(100);
    // Read before show, so that every time in the table counts from the call.
    const std::int64_t t0 = rt.nowMs();
    loader->show(record);
    EXPECT_EQ(screen->skinCalls, std::vector<std::string>{"SetTournamentSkin"}) << "within show";
    EXPECT_TRUE(hub().isLoadedResources());
    EXPECT_TRUE(loader->view()->visible());

    struct Step {
        std::int64_t atMs;
        const char* what;
        std::function<void()> check;
    };
    // The times must rise, because the clock can only be moved forward. They lie shortly before or
    // after a change: at 3990 the texts are still whole, at 4500 they are fading.
    const std::vector<Step> steps = {
        {3990, "texts still shown, music on",
         [&] {
             EXPECT_EQ(loader->contentGroup()->alpha(), 1);
             EXPECT_EQ(musicLetThrough(), 1);
             EXPECT_EQ(count(), "");
         }},
        {4500, "texts fading", [&] { EXPECT_LT(loader->contentGroup()->alpha(), 1); }},
        {5000, "\"321_03\", \"3\"",
         [&] {
             EXPECT_EQ(played(EmbdedSounds::TOURNAMENT_INTRO_123), std::vector<std::int64_t>{t0 + 5000});
             EXPECT_EQ(count(), "3");
             EXPECT_EQ(loader->contentGroup()->alpha(), 0);
         }},
        {5300, "music ducking", [&] { EXPECT_LT(musicLetThrough(), 1); }},
        {6000, "\"2\"", [&] { EXPECT_EQ(count(), "2"); }},
        {7000, "\"1\" with the intro",
         [&] {
             EXPECT_EQ(count(), "1");
             EXPECT_EQ(played(EmbdedSounds::TOURNAMENT_INTRO), std::vector<std::int64_t>{t0 + 7000});
         }},
        {8000, "START", [&] { EXPECT_EQ(count(), "START"); }},
        {8600, "still there while the background fades", [&] { EXPECT_TRUE(loader->view()->visible()); }},
        {8800, "gone, put back for the next round",
         [&] {
             EXPECT_FALSE(loader->view()->visible());
             EXPECT_EQ(loader->background() ? loader->background()->alpha() : 1, 1);
             EXPECT_EQ(loader->counter(), 4);
             EXPECT_EQ(loader->contentGroup()->alpha(), 1);
             EXPECT_LT(musicLetThrough(), 0.05);
         }},
        {11600, "music still ducked", [&] { EXPECT_LT(musicLetThrough(), 0.05); }},
        {12100, "music coming back", [&] { EXPECT_GT(musicLetThrough(), 0.05); }},
        {20000, "nothing more",
         [&] {
             EXPECT_EQ(played(EmbdedSounds::TOURNAMENT_INTRO_123).size(), 1u);
             EXPECT_EQ(screen->skinCalls.size(), 1u);
             EXPECT_FALSE(loader->view()->visible());
             EXPECT_EQ(musicLetThrough(), 1);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Advances only by what is missing: after the step at 3990 the one at 4500 moves the clock
        // by 510.
        ms(t0 + step.atMs - rt.nowMs());
        step.check();
    }
}

TEST_F(RoundLoaderTest, ARepeatRoundKeepsTheSkinAndHidesTheInviteButtonAgain) {
    loader->answer = loaded();
    // Shown first, so that the call has something to hide.
    screen->intiveFriendsMainButton()->visible(true);
    loader->show(join(100), true);
    EXPECT_FALSE(screen->intiveFriendsMainButton()->visible());
    // Past the end of the timeline, so a late change of the skin would be seen as well.
    ms(12000);
    EXPECT_TRUE(screen->skinCalls.empty());
    EXPECT_EQ(played(EmbdedSounds::TOURNAMENT_INTRO_123).size(), 1u);
}

TEST_F(RoundLoaderTest, TheDescriptionNamesTheLargestUnitOfTheRound) {
    // The unit is the largest that fits and the number is rounded down: 90 seconds read "1 min.".
    // The length comes from round_time and not from the 100 seconds left in each of these rounds.
    const std::vector<std::pair<int, std::string>> cases = {
        {300, "(5 min.)"}, {3600, "(1 hr.)"}, {45, "(45 sec.)"}, {90, "(1 min.)"}};
    for (const auto& [seconds, unit] : cases) {
        SCOPED_TRACE(seconds);
        loader->show(join(100, {{"round_time", seconds}}));
        EXPECT_EQ(loader->descriptionText()->text(),
                  "Earn as much as possible zelvo points\n during Round time " + unit);
    }
}

TEST_F(RoundLoaderTest, TheWaitingFormShowsTheGivenRoundAndAFailedJoinHidesItAtOnce) {
    loader->SetAlphaWithoutLoading(1, 300);
    // A second call while the first is still fading in: the new length must replace the texts and
    // not add a second set to the group.
    loader->SetAlphaWithoutLoading(1, 600);
    EXPECT_TRUE(loader->view()->visible());
    EXPECT_TRUE(loader->contentGroup()->visible());
    EXPECT_NE(loader->descriptionText()->text().find("(10 min.)"), std::string::npos);
    EXPECT_EQ(loader->contentGroup()->numChildren(), 4) << "the texts of 300 s were replaced";
    frames(12);
    EXPECT_EQ(loader->contentGroup()->alpha(), 1);

    loader->SetAlphaWithoutLoading(0);
    EXPECT_FALSE(loader->view()->visible());
    EXPECT_FALSE(loader->contentGroup()->visible());
    // The fade-in begun earlier must not bring the texts back after they were hidden.
    frames(60);
    EXPECT_FALSE(loader->contentGroup()->visible());
    EXPECT_EQ(loader->asked, 0) << "the waiting form loads nothing";
    loader->SetAlphaWithoutLoading(1, 300);
    EXPECT_TRUE(loader->contentGroup()->visible());
}

TEST_F(RoundLoaderTest, TheGettingReadyDotsFollowTheCounter) {
    loader->show(join(100));  // the atlases never come: the line runs on
    std::vector<std::string> texts;
    for (int i = 0; i < 96; ++i) {
        frames(1);
        const std::string text = loader->readyText()->text();
        // Equal texts of successive frames are kept once, so the list holds the changes alone.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    ASSERT_GE(texts.size(), 4u);
    std::size_t previous = 0;
    int resets = 0;
    for (const auto& text : texts) {
        // rfind with position 0 looks only at the start, so this checks that the text begins with
        // the phrase; all that follows it is counted as dots.
        ASSERT_EQ(text.rfind("Getting ready", 0), 0u) << text;
        const std::size_t dots = text.size() - std::string("Getting ready").size();
        EXPECT_LE(dots, 4u);
        // Fewer dots than before mean that the counter has started again, as from three to none;
        // otherwise there may be one more at the most.
        if (dots < previous) ++resets;
        else EXPECT_LE(dots, previous + 1) << "one dot at a time";
        previous = dots;
    }
    EXPECT_GE(resets, 1) << "the counter starts again every second";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Getting ready..."), texts.end());
}

TEST_F(RoundLoaderTest, AnAnswerWithAnErrorHidesTheOverlayAndOpensTheErrorWindow) {
    // With progress 1 as with 0 the error alone decides, so a complete load that reports an error
    // is still a failure.
    for (const double progress : {1.0, 0.0}) {
        SCOPED_TRACE(progress);
        closePopups();
        loader->answer = GameAssets::AdditionalAssets{progress, platform::media::MediaError::IO_ERROR};
        loader->show(join(100));
        EXPECT_FALSE(loader->view()->visible());
        EXPECT_FALSE(loader->contentGroup()->visible());
        EXPECT_FALSE(hub().isLoadedResources()) << "the gate stays closed";
        EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP));
        // As long as a whole timeline, to show that the overlay, the skin and the sounds do not
        // start later after all.
        ms(12000);
        EXPECT_FALSE(loader->view()->visible());
        EXPECT_TRUE(screen->skinCalls.empty());
        EXPECT_TRUE(played(EmbdedSounds::TOURNAMENT_INTRO_123).empty());
    }
    EXPECT_TRUE(logged("CLIENT", "TournamentAtlasesMissing"));
}

}  // namespace
}  // namespace zelvo::test
