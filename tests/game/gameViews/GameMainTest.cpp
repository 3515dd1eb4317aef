// The facade: the spin permission, the spin entry, the round's end and its skin, the empty facade
// before the screen exists, and the rebuild.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/GameModel.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/background/BackgroundView.h"
#include "gameViews/tournament/head/TournamentHeadComponent.h"
#include "gameViews/tournament/leaderboard/LeaderBoardComponent.h"
#include "gameViews/tournament/windows/CEndedRound.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "storage/player/IPlayer.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {
namespace {

class GameMainTest : public test::ScreenFixture {
protected:
    ~GameMainTest() override { MainServerVars::user().spins(0); }
    bool outOfCoinsOpen() { return screen->popupWindows()->checkExist(PopupWindowsController::RUN_OUT_OF_COINS) != nullptr; }
};

TEST_F(GameMainTest, BeforeTheScreenExistsMainIsAnEmptyFacade) {
    auto empty = GameMain::main();
    EXPECT_EQ(empty->view(), nullptr);
    EXPECT_EQ(empty->model(), nullptr);
    EXPECT_EQ(empty->popupWindows(), nullptr);
    EXPECT_EQ(empty->bonusGame(), nullptr);
    EXPECT_NE(GameMain::main(), empty);  // a new one each time
    // The profile getter answers an unbuilt panel whose calls do nothing.
    auto profile = empty->userProfile();
    ASSERT_TRUE(profile);
    profile->updateSilver();
    EXPECT_EQ(profile->zelvo()->zelvoValue(), 0);
    empty->resizeContent();
    build();
    EXPECT_EQ(GameMain::main(), screen);
}

// The application's social-network facade tells a guest (no access token) from a social player.
TEST_F(GameMainTest, AGuestGetsTheLoginButtonAndASocialPlayerTheLikeAndShareBar) {
    build();
    EXPECT_EQ(screen->likeShareProgressBar(), nullptr);  // no application object: a guest
    Zelvo app{director};
    app.initGameClasses();
    for (const std::string token : {"", "social-token-1"}) {
        app.facebook()->access_token(token);
        screen->dispose();
        screen->removeFromParent();
        build();
        EXPECT_EQ(screen->likeShareProgressBar() != nullptr, !token.empty()) << token;
    }
}

TEST_F(GameMainTest, TheSpinNeedsAPlayerAndFreeSpinsOrTheBet) {
    build();
    if (!GameStorage::getInstance().playerStorage()->current()) {
        EXPECT_FALSE(screen->checkAllowSpin());
        EXPECT_FALSE(outOfCoinsOpen());  // nothing is shown without a player
    }
    struct Case {
        int spins, silver, rate;
        bool allowed;
    } cases[] = {
        {0, 25, 25, true},   // silver equal to the bet
        {0, 24, 25, false},  // one below: the out-of-coins window instead
        {3, 0, 25, true},    // a free spin with no silver
        {0, 1000, 25, true},
    };
    for (const auto& c : cases) {
        player(c.silver, 0, c.rate);
        MainServerVars::user().spins(c.spins);
        EXPECT_EQ(screen->checkAllowSpin(), c.allowed) << c.spins << " " << c.silver;
        EXPECT_EQ(outOfCoinsOpen(), !c.allowed);
        if (auto open = screen->popupWindows()->checkExist(PopupWindowsController::RUN_OUT_OF_COINS))
            screen->popupWindows()->dellPopub(open);
    }
}

TEST_F(GameMainTest, TheSpinEntryHandsOverToTheModelWhichIgnoresASecondStart) {
    std::vector<std::string> events;
    DebugTrace::sink([&](const std::string& line) {
        if (line.rfind("app event ", 0) == 0) events.push_back(line.substr(10));
    });
    build();
    player(24, 0, 25);
    screen->startRotation(1);
    EXPECT_TRUE(events.empty());  // refused: no analytics event
    EXPECT_EQ(screen->model()->gameState(), GameModel::STATE_STOP);
    EXPECT_TRUE(outOfCoinsOpen());
    screen->popupWindows()->dellPopub(screen->popupWindows()->checkExist(PopupWindowsController::RUN_OUT_OF_COINS));
    player(100, 0, 25);
    screen->startRotation(-1);
    EXPECT_TRUE(screen->model()->isBarrelLocked());
    screen->startRotation(1);  // while the drums turn: the model ignores it
    EXPECT_EQ(screen->model()->gameState(), GameModel::STATE_BARREL_MOVE);
    screen->burrelStoped();
    EXPECT_EQ(screen->model()->gameState(), GameModel::STATE_STOP);
    screen->startRotation(1, 1);
    DebugTrace::sink({});
    // Each accepted call sends the joined event, also the one the busy model ignored.
    EXPECT_EQ(events, (std::vector<std::string>{"main_spin_blue  {\"useHotKey\":0}", "main_spin_red  {\"useHotKey\":0}",
                                                "main_spin_red  {\"useHotKey\":1}"}));
}

TEST_F(GameMainTest, TheRoundEndWhileTheDrumsTurnWaitsForThemThenForThePopup) {
    build();
    player(100, 0, 25);
    auto tournament = std::make_shared<TournamentVO>();
    tournament->current_position(4);
    tournament->current_round_count(2);
    tournament->time_left(100);
    GameStorage::getInstance().playerStorage()->current()->current_tournament(tournament);
    screen->SetTournamentSkin();
    EXPECT_TRUE(screen->tournamentSkinOn());
    EXPECT_TRUE(screen->tournamentHead());
    EXPECT_TRUE(screen->leaderBoard());
    // The leaderboard stands directly beneath the profile panel.
    EXPECT_EQ(screen->view()->getChildIndex(screen->leaderBoard()->view()) + 1,
              screen->view()->getChildIndex(screen->userProfile()->view()));

    screen->startRotation(1);
    screen->DisableTournamentSkin(true);
    EXPECT_FALSE(screen->popupWindows()->checkExist(PopupKind::of<CEndedRound>()));
    screen->burrelStoped();
    auto ended = screen->popupWindows()->checkExist(PopupKind::of<CEndedRound>());
    ASSERT_TRUE(ended);
    EXPECT_TRUE(screen->tournamentSkinOn());  // until the popup closes
    ended->close();
    EXPECT_FALSE(screen->tournamentSkinOn());
    EXPECT_FALSE(screen->leaderBoard());
    EXPECT_EQ(GameStorage::getInstance().playerStorage()->current()->current_tournament(), nullptr);
    // A second restore finds nothing to take down.
    screen->DisableTournamentSkin(false);
    frames(12);  // the banner's fade of 10 frames
    EXPECT_FALSE(screen->tournamentHead());
}

TEST_F(GameMainTest, TheRebuildReleasesTheOldPanelsAndStopsTheSurvivingModel) {
    build();
    player(100, 0, 25);
    screen->startRotation(1);
    auto model = screen->model();
    std::weak_ptr<ZelvoInfoView> oldLine = screen->userProfile()->zelvo()->view();
    std::weak_ptr<PopupWindowsController> oldPopups = screen->popupWindows();
    screen->popupWindows()->createPopub(PopupWindowsController::SCORES);
    screen->reinit();
    EXPECT_EQ(GameMain::main(), screen);
    EXPECT_EQ(screen->model(), model);
    EXPECT_EQ(model->gameState(), GameModel::STATE_STOP);
    EXPECT_TRUE(oldLine.expired());
    EXPECT_TRUE(oldPopups.expired());
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    // The hub and the player storage still reach only the new panels.
    TournamentUtils::getInstance().dispatchEventWith(TournamentUtils::TOURNAMENT_STARTED);
    TournamentUtils::getInstance().dispatchEventWith(TournamentUtils::TOURNAMENT_ENDED);
    player(120, 0, 25);
    director.stage().keyUp(27);
    EXPECT_EQ(screen->view()->numChildren(), 26);
}

TEST_F(GameMainTest, ThePopupManagerMadeBeforeThePanelsGetsReplacedAbove) {
    screen = std::make_shared<GameMain>();
    screen->preInit();
    auto early = screen->popupWindows();
    ASSERT_TRUE(early);
    EXPECT_EQ(screen->view()->getChildAt(screen->view()->numChildren() - 1), early->view());
    screen->initClass();
    EXPECT_NE(screen->popupWindows(), early);
}

}  // namespace
}  // namespace zelvo
