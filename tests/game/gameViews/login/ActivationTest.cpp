// The client in the background and back: a short absence resumes, a long one logs in again.

#include <cstdlib>

#include "core/game/CommandsChainEnums.h"
#include "core/game/CommandsManager.h"
#include "game/gameViews/login/LoginFixture.h"
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"
#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "ui/components/buttons/ButtonSoundOff.h"
#include "ui/components/buttons/ButtonSoundOn.h"
#include "gameViews/login/state/LoadingState.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::test {
namespace {

class ActivationTest : public LoginFixture {
protected:
    // On the game screen with a current player whose sound is on and music off.
    void toGameWithPlayer() {
        toGameScreen();
        Json user = fixtures::load("login_answer.json")["data"]["user"];
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(user);
        player()->settings()->is_sound(true);
        player()->settings()->is_music(false);
        advance(2000);
        CommandsManager::getInstance().unregister(CommandsChainEnums::WELCOME);
    }
    static std::shared_ptr<IPlayer> player() { return GameStorage::getInstance().playerStorage()->current(); }
    void away(std::int64_t ms) {
        rt.deactivate();
        advance(ms);
        rt.activate();
    }
    bool loadingShown() const { return std::dynamic_pointer_cast<LoadingState>(login()->view()->current()) != nullptr; }
};

TEST_F(ActivationTest, AwayTheChannelDropsTheSoundIsOffAndTheDisplayStandsStill) {
    toGameWithPlayer();
    rt.deactivate();
    EXPECT_FALSE(SoketIoClient::isEnable());
    EXPECT_FALSE(app->embdedSound()->canPlaySounds());
    EXPECT_FALSE(app->embdedSound()->canPlayMusic());
    EXPECT_FALSE(director.isStarted());
    advance(1000);
    rt.activate();
    EXPECT_TRUE(director.isStarted());
    EXPECT_TRUE(SoketIoClient::isEnable());
    EXPECT_TRUE(app->embdedSound()->canPlaySounds()) << "the player's own choice";
    EXPECT_FALSE(app->embdedSound()->canPlayMusic());
}

TEST_F(ActivationTest, AfterAFailedSaveTheSwitchButtonsFollowTheStoredSettingAgain) {
    toGameWithPlayer();  // sound on, music off stored
    const auto panel = GameMain::main()->bottomRightPanel();
    ASSERT_TRUE(panel);
    panel->model()->showSwitches(true, false);
    panel->buttonSoundOn()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_FALSE(app->embdedSound()->canPlaySounds());
    EXPECT_TRUE(panel->buttonSoundOff()->visible());
    // The commands queued before it go first (one at a time): they fail here.
    for (int round = 0; round < 20 && requestsTo("sounds/off").empty(); ++round) {
        advance(10);
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->at(i).open() && fake->request(i).url.find("/chakras") != std::string::npos) fake->fail(i);
    }
    ASSERT_FALSE(requestsTo("sounds/off").empty());
    failEvery("sounds/off");
    EXPECT_TRUE(player()->settings()->is_sound()) << "the save failed";

    away(1000);
    EXPECT_TRUE(app->embdedSound()->canPlaySounds()) << "the stored setting";
    EXPECT_TRUE(panel->buttonSoundOn()->visible()) << "the button says what plays";
    EXPECT_FALSE(panel->buttonSoundOff()->visible());
    EXPECT_TRUE(panel->model()->sound());
    EXPECT_EQ(requestsTo("sounds/on").size(), 0u) << "no request";
}

TEST_F(ActivationTest, Away59SecondsResumesAndRefreshesTheRunningRound) {
    toGameWithPlayer();
    auto round = std::make_shared<TournamentVO>();
    round->id(77);
    round->left_time_round(120);
    player()->current_tournament(round);
    const std::size_t logins = requestsTo("users/login").size();
    away(59000);
    EXPECT_TRUE(SoketIoClient::isEnable());
    EXPECT_EQ(requestsTo("users/login").size(), logins) << "no re-login";
    auto refresh = pendingTo("tournaments/left-time/77");
    ASSERT_TRUE(refresh);
    EXPECT_EQ(fake->request(*refresh).method, platform::net::HttpMethod::Get);
    fake->answer(*refresh, 200, R"({"data": {"left_time_round": 300}})");
    rt.runPosted();
    EXPECT_EQ(round->left_time_round(), 300);

    // A round without time left is not asked for.
    round->left_time_round(0);
    away(1000);
    EXPECT_EQ(requestsTo("tournaments/left-time/77").size(), 1u);
    player()->current_tournament(nullptr);
}

TEST_F(ActivationTest, Away60SecondsLogsInAgainAndEnablesTheChannelOnlyAfterwards) {
    toGameWithPlayer();
    auto round = std::make_shared<TournamentVO>();
    round->id(78);
    round->left_time_round(120);
    player()->current_tournament(round);
    away(60000);
    EXPECT_TRUE(app->needReload());
    EXPECT_FALSE(SoketIoClient::isEnable());
    EXPECT_TRUE(loadingShown());
    const std::size_t request = answerLogin(accepted(71));
    EXPECT_EQ(sent(request, "fb_token"), "") << "a guest's token";
    EXPECT_EQ(requestsTo("tournaments/left-time/78").size(), 0u) << "no refresh by the activation";
    EXPECT_EQ(MainServerVars::FlashVersion(), 71) << "the component's first accepted login";
    // The component's first accepted login clears its screen at once; the channel waits for the
    // record to be read.
    EXPECT_FALSE(loadingShown());
    advance(980);
    EXPECT_FALSE(SoketIoClient::isEnable());
    advance(20);
    EXPECT_TRUE(SoketIoClient::isEnable());
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(CommandsManager::getInstance().command(CommandsChainEnums::WELCOME)) << "the welcome chain again";
    player()->current_tournament(nullptr);
}

TEST_F(ActivationTest, AFailedReLoginRemovesTheLoadingViewAndCanBeTriedAgain) {
    toGameWithPlayer();
    away(61000);
    advance(10);
    failEvery("users/login");
    EXPECT_TRUE(SoketIoClient::isEnable());
    EXPECT_FALSE(loadingShown());
    // Tried again (the error window's "Try again"), it goes through.
    GameMain::main()->ReLogin();
    EXPECT_TRUE(loadingShown());
    answerLogin(Json{{"data", nullptr}});
    EXPECT_FALSE(loadingShown()) << "an answer without a record fails too";
    GameMain::main()->ReLogin();
    answerLogin(accepted(72));
    advance(1000);
    EXPECT_FALSE(loadingShown());
}

TEST_F(ActivationTest, OnlyTheLastAbsenceCounts) {
    toGameWithPlayer();
    // Two absences of 30 s are two short ones, not one long one.
    rt.deactivate();
    advance(30000);
    rt.activate();
    away(30000);
    EXPECT_FALSE(app->needReload());
    EXPECT_FALSE(loadingShown());

    // A long absence logs in again; a short one after it resumes without a second re-login.
    const std::size_t logins = requestsTo("users/login").size();
    away(61000);
    answerLogin(accepted(73));
    advance(1000);
    ASSERT_EQ(requestsTo("users/login").size(), logins + 1);
    away(1000);
    EXPECT_FALSE(app->needReload());
    EXPECT_FALSE(loadingShown());
    advance(10);
    EXPECT_EQ(requestsTo("users/login").size(), logins + 1);
    EXPECT_TRUE(SoketIoClient::isEnable());
}

TEST_F(ActivationTest, BeforeStartUpEndsTheActivationLeavesTheSoundAndStartUpGoesOn) {
    launch();
    answer("users/flash-vars", environment());
    rt.deactivate();
    advance(61000);
    rt.activate();
    // The sound switches are the test below's.
    answer("users/login", guestAnswer());
    playOut();
    EXPECT_FALSE(app->mBackMovie()->parent()) << "start-up went on";
    EXPECT_FALSE(loadingShown()) << "no re-login";
}

// A player, once made, stays for the run, and earlier tests of the program have made one: the
// check runs in a fresh run of the test program (a death test in the "threadsafe" style runs this
// test alone in a new process), where no player exists before start-up logs in.
TEST_F(ActivationTest, WithoutAnyPlayerTheActivationLeavesTheSoundSwitches) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (player()) std::_Exit(2);
            launch();
            answer("users/flash-vars", environment());
            rt.deactivate();
            // The switches as the player left them (here by hand): nothing may overwrite them.
            app->embdedSound()->canPlaySounds(true);
            app->embdedSound()->canPlayMusic(true);
            advance(61000);
            rt.activate();
            const bool left = app->embdedSound()->canPlaySounds() && app->embdedSound()->canPlayMusic();
            std::_Exit(player() ? 3 : left ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "exit 1: the activation changed the switches; 2 or 3: a player existed";
}

}  // namespace
}  // namespace zelvo::test
