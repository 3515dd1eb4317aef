/*
 * Stacks the layers of the game screen in the order of the add calls and places them again on each
 * resizeContent. An add method keeps a reference to its layer, and the layout skips the references
 * that are still empty, so a resize may come at any stage of the set-up. The two clouds share one
 * container, which addCloudSprite has to make before either is added. The friends layer also moves
 * between resizes, on two events of the profile panel, whose listeners live until dispose or the
 * destructor.
 */
#include "gameViews/GameViews.h"

#include <algorithm>
#include <cmath>

#include "gameViews/GameMain.h"
#include "gameViews/background/BackgroundView.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace {
constexpr double FRIENDS_Y = 175;
constexpr double FRIENDS_Y_WITH_AMULET = 205;
}  // namespace

// Not std::round, which takes halves away from zero and would turn -67.5 into -68.
int GameViews::round(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// Negative on a layout narrower than 1100: a width of 908 gives -96, so the picture overhangs both
// sides equally.
int GameViews::off(int width) { return round((width - 1100) / 2.0); }

// The listeners capture this, so they must be off the profile panel before the object goes. After
// dispose this second release finds nothing left to remove.
GameViews::~GameViews() { releaseAmuletLine(); }

void GameViews::initClass() {
    auto empty = std::make_shared<BackgroundView>();
    empty->touchable(false);
    emptyBackground_ = empty;
    addChild(emptyBackground_);
}

void GameViews::addBackground(const std::shared_ptr<BackgroundView>& view) {
    background_ = view;
    addChild(view);
}

void GameViews::addLoginComponent(const View& view) {
    loginComponent_ = view;
    addChild(view);
}

void GameViews::addBarrel(const View& view) { addChild(barrel_ = view); }
void GameViews::addFooter(const View& view) { addChild(footer_ = view); }
void GameViews::addChakraPanel(const View& view) { addChild(chakraPanel_ = view); }
void GameViews::addUserProfile(const View& view) { addChild(userProfile_ = view); }
void GameViews::addFacebookLogin(const View& view) { addChild(facebookLogin_ = view); }
// A null view is accepted here: the reference stays empty and the layout passes over it.
void GameViews::addLikeShare(const View& view) {
    likeShare_ = view;
    if (view) addChild(view);
}
void GameViews::addMainInviteButton(const View& view) { addChild(inviteButton_ = view); }
void GameViews::addTournamentHead(const View& view) { addChild(tournamentHead_ = view); }

void GameViews::addCloudSprite() {
    cloudSprite_ = std::make_shared<platform::display::Sprite>();
    addChild(cloudSprite_);
}

void GameViews::addTopButtonPanel(const View& view) { addChild(topButtonPanel_ = view); }
void GameViews::addTopRightPanel(const View& view) { addChild(topRightPanel_ = view); }
void GameViews::addButtomRightPanel(const View& view) { addChild(bottomRightPanel_ = view); }
void GameViews::addSalesLayer(const View& view) { addChild(sales_ = view); }

void GameViews::addStageFreands(const View& view) {
    addChild(stageFreands_ = view);
    followAmuletLine();
}

void GameViews::addFreandPopups(const View& view) { addChild(freandPopups_ = view); }
void GameViews::addTutorial(const View& view) { addChild(tutorial_ = view); }
void GameViews::addMenuBottomLeft(const View& view) { addChild(menuBottomLeft_ = view); }
void GameViews::addMainEffect(const View& view) { addChild(mainEffect_ = view); }
void GameViews::addPopupWindows(const View& view) { addChild(popupWindows_ = view); }
void GameViews::addBonusGame(const View& view) { addChild(bonusGame_ = view); }
void GameViews::addTournamentRoundLoader(const View& view) { addChild(roundLoader_ = view); }

void GameViews::addPreloaderConteiner() {
    preloader_ = std::make_shared<platform::display::Sprite>();
    const int x = off(InterfaceVars::progectWidth());
    preloader_->x(x);
    // The background is moved here if it has already been added; otherwise its place comes with
    // the next resize.
    if (background_) background_->x(x);
    addChild(preloader_);
}

void GameViews::addLeaderBoardComponent(const View& view) {
    if (!view) return;
    leaderBoard_ = view;
    view->x(50);
    view->y(140);
    // Inserting at the profile panel's own index pushes that panel up by one: if it stood at 5,
    // the leaderboard takes 5 and the panel 6. With no profile panel, or a negative index, the
    // leaderboard goes on top of all layers.
    const int index = userProfile_ ? getChildIndex(userProfile_) : -1;
    if (index >= 0) {
        addChildAt(view, index);
    } else {
        addChild(view);
    }
}

void GameViews::removeLeaderBoardComponent() {
    if (!leaderBoard_) return;
    leaderBoard_->removeFromParent();
    leaderBoard_.reset();
}

void GameViews::addFreeSpinsCloud(const View& view) {
    // Without the container the cloud is dropped and no reference is kept. The x below centres a
    // width of 654: on a layout 1100 wide it is 223.
    if (!view || !cloudSprite_) return;
    freeSpinsCloud_ = view;
    cloudSprite_->addChild(view);
    view->x(round((InterfaceVars::progectWidth() - 654) / 2.0));
}

void GameViews::addZelvoStormCloud(const View& view) {
    if (!view || !cloudSprite_) return;
    stormCloud_ = view;
    cloudSprite_->addChild(view);
    view->x(round((InterfaceVars::progectWidth() - 654) / 2.0));
}

void GameViews::removeFreeSpinsCloud() {
    if (!freeSpinsCloud_) return;
    freeSpinsCloud_->removeFromParent();
    freeSpinsCloud_.reset();
}

void GameViews::removeZelvoStormCloud() {
    if (!stormCloud_) return;
    stormCloud_->removeFromParent();
    stormCloud_.reset();
}

// Releases the old pair of listeners first, so that a repeated call does not leave two pairs
// attached. With no profile panel yet, nothing is attached and the friends layer gets its height
// from friendsY at each resize.
void GameViews::followAmuletLine() {
    releaseAmuletLine();
    auto screen = GameMain::main();
    auto profile = screen->userProfile();
    if (!profile) return;
    profile_ = profile;
    auto place = [this](double y) {
        if (stageFreands_) stageFreands_->y(y);
    };
    addedAmulet_ = profile->addEventListener(UserProfileController::ADDED_AMULET, [place] { place(FRIENDS_Y_WITH_AMULET); });
    removedAmulet_ = profile->addEventListener(UserProfileController::REMOVED_AMULET, [place] { place(FRIENDS_Y); });
}

void GameViews::releaseAmuletLine() {
    if (auto profile = profile_.lock()) {
        if (addedAmulet_) profile->removeEventListener(addedAmulet_);
        if (removedAmulet_) profile->removeEventListener(removedAmulet_);
    }
    // An id of 0 stands for no listener. The ids are cleared even when the panel has gone first,
    // since the weak pointer then gives nothing to remove them from.
    addedAmulet_ = removedAmulet_ = 0;
    profile_.reset();
}

// Reads the amulet's state afresh, so that a resize keeps the height the events last set. When no
// panel is being followed it asks the screen for the current one, and no panel at all counts as no
// amulet.
double GameViews::friendsY() const {
    auto profile = profile_.lock();
    if (!profile) {
        auto screen = GameMain::main();
        profile = screen->userProfile();
    }
    return profile && profile->isAmuletExists() ? FRIENDS_Y_WITH_AMULET : FRIENDS_Y;
}

// The order counts: the root is placed first because steps 9 and 16 read its x(), and step 9 has
// to follow step 7, whose x for the bottom left menu it may replace.
void GameViews::resizeContent() {
    const int stageWidth = InterfaceVars::STAGE_WIDTH;
    const int stageHeight = InterfaceVars::STAGE_HEIGHT;
    const int W = InterfaceVars::progectWidth();
    const int H = InterfaceVars::progectHeight();
    const int offset = off(W);

    // 1. The screen root, held within the stage.
    x(std::max(-70, round((stageWidth - W) / 2.0)));
    // The root is not moved above the stage's top: a stage 600 high and a layout of 724 give -62,
    // held at 0, so the excess falls below the stage.
    y(std::max(0, round((stageHeight - H) / 2.0)));
    // 2.
    if (preloader_) preloader_->x(offset);
    if (background_) background_->x(offset);
    // 3.
    if (loginComponent_) loginComponent_->x(0);
    // 4.
    if (barrel_) {
        barrel_->x(round((W - 1100) / 2.0 + 300));
        barrel_->y(-1);
    }
    // 5.
    if (roundLoader_) roundLoader_->x(offset);
    // 6.
    if (tutorial_) {
        const double half = background_ ? background_->width() / 2 : 0;
        tutorial_->x(offset + half);
        tutorial_->y(H - 260);
    }
    // 7.
    if (menuBottomLeft_) {
        menuBottomLeft_->x(2);
        menuBottomLeft_->y(H - 40);
    }
    // 8.
    if (tournamentHead_) tournamentHead_->x(round((W - 473) / 2.0) - 5);
    // 9. The sales layer and the menu keep their distance from the stage's left edge.
    if (sales_ && menuBottomLeft_) {
        sales_->y(H - 210);
        sales_->x(10);
        // A root left of the stage's edge would carry these two layers out of sight, so its x is
        // taken off theirs: at -70 the sales layer goes to 80 and the menu to 72, which is 10 and
        // 2 on the stage.
        if (x() < 0) {
            sales_->x(10 - x());
            menuBottomLeft_->x(2 - x());
        }
    }
    // 10.
    const double rightTopX = round(W - (W - 1100) / 5.0 - 460);
    // The three share one place, and those that exist are all moved to it. The side margin shrinks
    // with the layout: a width of 1100 gives x = 640, and 908 gives 908 + 38.4 - 460, rounded to
    // 486.
    for (const auto* view : {&likeShare_, &facebookLogin_, &inviteButton_}) {
        if (!*view) continue;
        (*view)->x(rightTopX);
        (*view)->y(10);
    }
    // 11.
    if (chakraPanel_) chakraPanel_->x(round((W - 1100) / 5.0 + 115));
    // 12.
    if (leaderBoard_) leaderBoard_->x(50);
    // 13.
    if (stageFreands_) {
        stageFreands_->x(round(W - (W - 1100) / 5.0 - 300));
        stageFreands_->y(friendsY());
    }
    // 14.
    if (footer_) {
        footer_->y(H);
        // footer_ is held as a plain display object, so the footer's own layout is reached through
        // the screen.
        if (auto footer = GameMain::main()->footer()) footer->resizeContent();
    }
    // 15.
    if (bottomRightPanel_) {
        bottomRightPanel_->x(W - 100);
        bottomRightPanel_->y(H - 50);
    }
    // 16.
    if (topRightPanel_) topRightPanel_->x(std::min<double>(W, stageWidth - x()));
    // 17.
    for (const auto* cloud : {&freeSpinsCloud_, &stormCloud_})
        if (*cloud) (*cloud)->x(round((W - 654) / 2.0));
    // 18.
    if (userProfile_) {
        userProfile_->x(W - 210);
        userProfile_->y(5);
    }
}

void GameViews::dispose() {
    // Comes before the base class's dispose, so that no amulet event moves the friends layer
    // afterwards.
    releaseAmuletLine();
    GameSprite::dispose();
}

}  // namespace zelvo
