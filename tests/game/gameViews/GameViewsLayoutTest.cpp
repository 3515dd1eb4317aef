// The screen's layers in creation order and their places at the app's and odd stage widths.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"
#include "gameViews/BottomRightPanel/BottomRightPanelView.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/Bonus/BonusView.h"
#include "gameViews/GameTextureBack.h"
#include "gameViews/invite/MainInviteButton.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/TopRightPanel/TopRightPanelController.h"
#include "gameViews/TopRightPanel/TopRightPanelView.h"
#include "gameViews/background/BackgroundView.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/tutorial/TutorialController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "platform/display/Sprite.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/controllers/EnterFrameTimer.h"

namespace zelvo {
namespace {

// Builds the game screen through the fixture, changes the stage size and reads back places, child
// indices and tile counts. Each test begins with a new current player from SetUp; the rounding and
// tile tests need no screen, and the others call build() first. When a test changes the width,
// stageSize comes before resizeContent, because the second lays things out on the stage the first
// has set. The expected numbers are exact, so moving a panel or inserting a layer means changing
// them here too.
class GameViewsLayoutTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    // A player of his own: an amulet worn by the current player an earlier test left moves the
    // friends panel down.
    void SetUp() override {
        GameStorage::getInstance().playerStorage()->forgetCurrent();
        player(1000);
    }
};

// Halves go toward positive infinity, not away from zero: -67.5 gives -67 where std::round would
// give -68. The off values fit half the width missing from 1100, rounded that way: (965 - 1100) /
// 2 = -67.5 becomes -67, and (908 - 1100) / 2 = -96.
TEST_F(GameViewsLayoutTest, RoundingTakesHalvesUpward) {
    EXPECT_EQ(GameViews::round(-67.5), -67);
    EXPECT_EQ(GameViews::round(232.5), 233);
    EXPECT_EQ(GameViews::off(1100), 0);
    EXPECT_EQ(GameViews::off(965), -67);
    EXPECT_EQ(GameViews::off(908), -96);
}

// Inside the root the centre stops moving at both ends: 1300 keeps the places of 1100, and 800 and
// 700 share the off of a 908 stage. The root takes up the rest, (1300 - 1100) / 2 = 100 and (800 -
// 908) / 2 = -54, but at 700 it stands at -70, not at -104.
TEST_F(GameViewsLayoutTest, PlacesFollowTheStageWidth) {
    struct Row {
        int stage;
        // On narrow stages topRight, sales and menu undo the root's shift to keep to the visible
        // edges: at 800, 854 - 54 = 800 and 64 - 54 = 10. From 1100 to 965, bottomRight and
        // profile move by the full 135, cloud and tutorial by 67, button and friends by 108, and
        // chakra by 27.
        int rootX, off, barrel, head, button, chakra, friends, bottomRight, profile, cloud, tutorial, topRight,
            sales, menu;
    } rows[] = {
        {1100, 0, 0, 300, 309, 640, 115, 800, 1000, 890, 223, 558, 1100, 10, 2},
        {965, 0, -67, 233, 241, 532, 88, 692, 865, 755, 156, 491, 965, 10, 2},
        {1300, 100, 0, 300, 309, 640, 115, 800, 1000, 890, 223, 558, 1100, 10, 2},
        {800, -54, -96, 204, 213, 486, 77, 646, 808, 698, 127, 462, 854, 64, 56},
        {700, -70, -96, 204, 213, 486, 77, 646, 808, 698, 127, 462, 770, 80, 72},
    };
    build();
    auto cloud = std::make_shared<platform::display::Sprite>();
    screen->view()->addFreeSpinsCloud(cloud);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stage);
        stageSize(r.stage, 724);
        // One screen serves all the rows, so 1300 after 965 also proves that places are worked out
        // afresh and do not add up from one resize to the next.
        screen->resizeContent();
        const auto& view = *screen->view();
        EXPECT_EQ(view.x(), r.rootX);
        EXPECT_EQ(view.y(), 0);
        EXPECT_EQ(view.getBackground()->x(), r.off);
        EXPECT_EQ(view.preloaderConteiner()->x(), r.off);
        EXPECT_EQ(screen->barrel()->x(), r.barrel);
        EXPECT_EQ(screen->barrel()->y(), -1);
        EXPECT_EQ(view.tournamentHead()->x(), r.head);
        EXPECT_EQ(screen->intiveFriendsMainButton()->x(), r.button);
        EXPECT_EQ(screen->intiveFriendsMainButton()->y(), 10);
        EXPECT_EQ(screen->chakraPanel()->view()->x(), r.chakra);
        EXPECT_EQ(screen->stageFreands()->view()->x(), r.friends);
        EXPECT_EQ(screen->stageFreands()->view()->y(), 175);
        EXPECT_EQ(screen->bottomRightPanel()->view()->x(), r.bottomRight);
        EXPECT_EQ(screen->bottomRightPanel()->view()->y(), 674);
        EXPECT_EQ(screen->userProfile()->view()->x(), r.profile);
        EXPECT_EQ(screen->userProfile()->view()->y(), 5);
        EXPECT_EQ(cloud->x(), r.cloud);
        EXPECT_EQ(screen->tutorialController()->view()->x(), r.tutorial);
        EXPECT_EQ(screen->tutorialController()->view()->y(), 464);
        EXPECT_EQ(screen->topRightPanel()->view()->x(), r.topRight);
        EXPECT_EQ(screen->footer()->y(), 724);
        // Reached by index, so a layer inserted below this one makes the check read another
        // object; the same holds for index 18.
        EXPECT_EQ(screen->view()->getChildAt(14)->x(), r.sales);  // the sales layer
        EXPECT_EQ(screen->view()->getChildAt(14)->y(), 514);
        EXPECT_EQ(screen->view()->getChildAt(18)->x(), r.menu);  // the bottom-left menu
        EXPECT_EQ(screen->view()->getChildAt(18)->y(), 684);
    }
}

TEST_F(GameViewsLayoutTest, CreationOrderIsTheStackingOrder) {
    build();
    const auto& view = *screen->view();
    // The count is asserted first, so an added or lost layer stops the test before the indices,
    // which would all be shifted, are read.
    ASSERT_EQ(view.numChildren(), 26);
    EXPECT_EQ(view.getChildAt(1), view.getBackground());
    EXPECT_EQ(view.getChildAt(3), screen->barrel());
    EXPECT_EQ(view.getChildAt(4), screen->footer());
    EXPECT_EQ(view.getChildAt(5), screen->chakraPanel()->view());
    EXPECT_EQ(view.getChildAt(6), screen->userProfile()->view());
    EXPECT_EQ(view.getChildAt(8), screen->intiveFriendsMainButton());
    EXPECT_EQ(view.getChildAt(9), view.tournamentHead());
    EXPECT_EQ(view.getChildAt(10), view.cloudSprite());
    EXPECT_EQ(view.getChildAt(13), screen->bottomRightPanel()->view());
    EXPECT_EQ(view.getChildAt(15), screen->stageFreands()->view());
    EXPECT_EQ(view.getChildAt(17), screen->tutorialController()->view());
    EXPECT_EQ(view.getChildAt(21), screen->popupWindows()->view());
    EXPECT_EQ(view.getChildAt(22), screen->bonusGame()->view());
    EXPECT_EQ(view.getChildAt(25), view.preloaderConteiner());
    // The frame timer stands beside the screen root, above it.
    EXPECT_EQ(screen->getChildAt(1), screen->frameTimer());
}

TEST_F(GameViewsLayoutTest, TheFriendsPanelFollowsTheAmuletLineAtOnce) {
    build();
    const auto& friends = screen->stageFreands()->view();
    // The event is sent by hand, without giving the player an amulet, and no frame runs before y
    // is read: a gliding move would fail. The line takes 205 - 175 = 30 pixels.
    screen->userProfile()->dispatchEventWith(UserProfileController::ADDED_AMULET);
    EXPECT_EQ(friends->y(), 205);
    screen->userProfile()->dispatchEventWith(UserProfileController::REMOVED_AMULET);
    EXPECT_EQ(friends->y(), 175);
}

TEST_F(GameViewsLayoutTest, TheLastLaidBackgroundShowsOverThePad) {
    build();
    const auto& background = screen->view()->getBackground();
    const int pictures = background->numChildren();
    ASSERT_EQ(pictures, 2);  // the pad and the main picture
    // Putting the skin on and taking it off must leave two children, so a new picture replaces the
    // old one instead of piling up over the pad.
    screen->SetTournamentSkin();
    screen->DisableTournamentSkin(false);
    EXPECT_EQ(background->numChildren(), 2);
    const auto* shown = dynamic_cast<const platform::display::Image*>(background->current().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 1100);
    EXPECT_TRUE(background->isFlattened());
    EXPECT_EQ(background->width(), 1116);  // the pad reaches 8 pixels beyond every side
}

TEST_F(GameViewsLayoutTest, StageTilesAreOnlyAdded) {
    GameTextureBack tiles;
    tiles.resizeContent();
    EXPECT_EQ(tiles.tileCount(), 0u);  // nothing before initClass
    tiles.initClass();
    EXPECT_EQ(tiles.tileCount(), 8u * 5u);
    stageSize(965, 724);
    tiles.resizeContent();
    EXPECT_EQ(tiles.tileCount(), 8u * 5u);
    // Column 7 and row 4, counted from zero, are the far corner of the 8 by 5 grid, so the
    // narrower stage has dropped nothing there.
    EXPECT_TRUE(tiles.hasTile(7, 4));
    stageSize(1300, 800);
    tiles.resizeContent();
    EXPECT_EQ(tiles.tileCount(), 9u * 6u);
    EXPECT_FALSE(tiles.touchable());
}

}  // namespace
}  // namespace zelvo
