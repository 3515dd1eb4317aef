/*
 * Fills the user-info block once a current player exists, whether that is before or after the
 * block is built. The constructor waits for the player only if there is none yet, initClass builds
 * the empty view, and both routes meet in attach, which runs its body once. attach creates the
 * avatar, the name and the chakra strip and starts listening for amulet and tournament changes.
 * The listeners hold a bare this, so release must remove them before the controller goes; dispose
 * and the destructor both call it.
 */
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoModel.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoView.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "gameViews/userProfileAndFunds/userInfo/UserChackras.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/amulet/IAmulet.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/ResourcesVO.h"
#include "utils/string/StringUtils.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

ProfileUserInfoController::ProfileUserInfoController() {
    auto storage = GameStorage::getInstance().playerStorage();
    // With a player already stored there is nothing to wait for: initClass attaches it itself.
    if (storage->current()) return;
    // Built empty: the block fills itself once the first player record arrives.
    playerInit_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [this] {
        auto players = GameStorage::getInstance().playerStorage();
        // Only the first player record matters, so the listener removes itself; the zeroed id
        // tells release that nothing is left to remove.
        players->removeEventListener(playerInit_);
        playerInit_ = 0;
        // If the record arrives before initClass there is no view to fill, and initClass will find
        // the player in the storage instead.
        if (view_) attach(players->current());
    });
}

ProfileUserInfoController::~ProfileUserInfoController() { release(); }

void ProfileUserInfoController::initClass() {
    view_ = std::make_shared<ProfileUserInfoView>();
    view_->initClass();
    view_->x(OFFSET);
    model_ = std::make_shared<ProfileUserInfoModel>();
    model_->initClass(view_);
    if (const auto& player = GameStorage::getInstance().playerStorage()->current()) attach(player);
}

// Needs a player and a view. attached_ is set before any work and is never cleared, so a second
// call can't add a second avatar or register the listeners twice.
void ProfileUserInfoController::attach(const std::shared_ptr<IPlayer>& player) {
    if (!player || attached_ || !view_) return;
    attached_ = true;
    auto resources = player->resources();
    if (resources) {
        // Kept as a weak pointer: the block doesn't keep the resources alive, and release removes
        // the listener only if they still exist.
        resources_ = resources;
        amuletChange_ = resources->addEventListener(ResourcesVO::RESOURCE_CHANGE_AMULET, [this](platform::core::Event& e) {
            const auto* amulet = e.dataAs<std::shared_ptr<IAmulet>>();
            // An event without amulet data passes null on, which takes the badge away.
            if (avatar_) avatar_->createAmulet(amulet ? *amulet : nullptr);
        });
    }

    avatar_ = std::make_shared<UserAvatarView>();
    // Size, id, clickability and handler are set before initClass, because it reads them while
    // building the picture and the badge.
    avatar_->setSize(UserAvatarView::BIG_AVATAR_SIZE);
    avatar_->facebook_id(player->facebook_id());
    avatar_->clickableAmulet(true);
    avatar_->onAmuletTouchHandler([](const std::shared_ptr<IAmulet>& amulet) {
        auto screen = GameMain::main();
        auto popups = screen->popupWindows();
        // Without an amulet there is no id to open the store at, so the tap does nothing.
        if (!popups || !amulet) return;
        popups->createPopub(PopupWindowsController::STORES, platform::json::Json{{"clickAmuletId", amulet->id()}});
    });
    avatar_->initClass(player->avatar(), resources ? resources->amulet() : nullptr);
    view_->addChild(avatar_);

    auto& hub = TournamentUtils::getInstance();
    // The starting colour follows the tournament state at this moment; the two listeners below
    // handle later changes.
    auto name = std::make_shared<GpuTextField>(125, 20, StringUtils::cutString(player->name(), ProfileUserInfoView::MAX_USER_NAME_SYMBOLS),
                                               "Arial", 12, hub.isStarted() ? TOURNAMENT_NAME_COLOR : NAME_COLOR, true);
    name->hAlign(platform::canvas::TextAlign::Left);
    name->vAlign(platform::canvas::VerticalAlign::Center);
    name->x(70);
    name->y(3);
    view_->addChild(name);
    view_->tfName(name);

    // The strip starts without icons; they appear when updateChackras is called.
    chackras_ = std::make_shared<UserChackras>();
    chackras_->x(70);
    chackras_->y(25);
    chackras_->touchable(false);
    view_->addChild(chackras_);

    tournamentStarted_ = hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [this] {
        if (view_ && view_->tfName()) view_->tfName()->color(TOURNAMENT_NAME_COLOR);
    });
    tournamentEnded_ = hub.addEventListener(TournamentUtils::TOURNAMENT_ENDED, [this] {
        if (view_ && view_->tfName()) view_->tfName()->color(NAME_COLOR);
    });
}

// Does nothing until a player has been attached, as the strip doesn't exist before that.
void ProfileUserInfoController::updateChackras() {
    if (chackras_) chackras_->updateChackras();
}

// Can run more than once: each id is zeroed after its removal, so the destructor's call after
// dispose finds nothing to remove.
void ProfileUserInfoController::release() {
    if (playerInit_) GameStorage::getInstance().playerStorage()->removeEventListener(playerInit_);
    playerInit_ = 0;
    if (auto resources = resources_.lock(); resources && amuletChange_) resources->removeEventListener(amuletChange_);
    amuletChange_ = 0;
    auto& hub = TournamentUtils::getInstance();
    if (tournamentStarted_) hub.removeEventListener(tournamentStarted_);
    if (tournamentEnded_) hub.removeEventListener(tournamentEnded_);
    tournamentStarted_ = tournamentEnded_ = 0;
}

void ProfileUserInfoController::dispose() {
    // Listeners go first, so that no event reaches the avatar or the name while they are torn
    // down. view_ itself is kept, and view() still returns the disposed view.
    release();
    if (model_) model_->dispose();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    avatar_.reset();
    chackras_.reset();
}

}  // namespace zelvo
