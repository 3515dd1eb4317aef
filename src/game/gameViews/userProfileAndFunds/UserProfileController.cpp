/*
 * Builds the profile panel from sub-controllers, forwards balance calls to them and keeps at most
 * one amulet line for the current player. The player may appear before or after initClass:
 * whichever comes second leads to attach, which subscribes to the player's amulet list. Additions
 * and removals in that list rebuild the line, while the line's own expiry takes it down. release
 * undoes the storage and list subscriptions for both dispose and the destructor.
 */
#include "gameViews/userProfileAndFunds/UserProfileController.h"

#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "gameViews/userProfileAndFunds/amulet/AmuletTimerInfo.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoController.h"
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoView.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoController.h"
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"
#include "storage/GameStorage.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/amulet/SpecialAmuletListVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

UserProfileController::UserProfileController() {
    auto storage = GameStorage::getInstance().playerStorage();
    playerInit_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [this] {
        auto players = GameStorage::getInstance().playerStorage();
        players->removeEventListener(playerInit_);
        playerInit_ = 0;
        // Without a view there is nothing to attach yet; initClass will look up the current player
        // itself.
        if (view_) attach(players->current());
    });
}

UserProfileController::~UserProfileController() { release(); }

void UserProfileController::initClass(int showPercent) {
    // A second call would build every part again and add it to the panel twice.
    if (view_) return;
    view_ = std::make_shared<UserProfileView>();
    createUserInfo();
    createZelvoInfo();
    createSilverInfo(showPercent);
    createAmuletTimer();
    if (const auto& player = GameStorage::getInstance().playerStorage()->current()) attach(player);
}

void UserProfileController::createUserInfo() {
    userInfo_ = std::make_shared<ProfileUserInfoController>();
    userInfo_->initClass();
    view_->addUserInfo(userInfo_->view());
}

void UserProfileController::createZelvoInfo() {
    zelvo_ = std::make_shared<ZelvoInfoController>();
    zelvo_->initClass();
    view_->addZelvoInfo(zelvo_->view());
}

void UserProfileController::createSilverInfo(int showPercent) {
    silver_ = std::make_shared<SilverInfoController>();
    silver_->initClass(showPercent);
    view_->addSilverInfo(silver_->view());
}

void UserProfileController::attach(const std::shared_ptr<IPlayer>& player) {
    if (!player || attached_ || !view_) return;
    // Both the init event and initClass can lead here; the flag lets only the first subscribe, as
    // a second would overwrite the listener ids.
    attached_ = true;
    if (playerInit_) GameStorage::getInstance().playerStorage()->removeEventListener(playerInit_);
    playerInit_ = 0;
    auto resources = player->resources();
    auto list = resources ? resources->special_amulets() : nullptr;
    if (!list) return;
    // Kept weakly so that the panel does not prolong the list's life; release skips the removal
    // when the list is gone.
    specialAmulets_ = list;
    amuletAdded_ = list->addEventListener(SpecialAmuletListVO::AMULET_ADDED, [this] { createAmuletTimer(); });
    amuletRemoved_ = list->addEventListener(SpecialAmuletListVO::AMULET_REMOVED, [this] { createAmuletTimer(); });
    // createAmuletTimer takes down a present line first, so one line remains even if initClass has
    // just built it.
    if (!list->list().empty()) createAmuletTimer();
}

std::shared_ptr<ZelvoInfoController> UserProfileController::zelvo() const {
    if (zelvo_) return zelvo_;
    // Callers get a non-null line to read from, but this one is not stored: each such call makes
    // another, and changes to it do not reach the panel.
    return std::make_shared<ZelvoInfoController>();
}

void UserProfileController::updateSilver() {
    if (silver_) silver_->updateSilver();
}
void UserProfileController::changeSilver() {
    if (silver_) silver_->changeSilver();
}
void UserProfileController::updateZelvo() {
    if (zelvo_) zelvo_->updateZelvo();
}
void UserProfileController::changeZelvoWithTimer() {
    if (zelvo_) zelvo_->changeZelvoWithTimer();
}
void UserProfileController::changeZelvo() {
    if (zelvo_) zelvo_->changeZelvo();
}
void UserProfileController::createAmulet() {
    if (userInfo_) userInfo_->createAmulet();
}
void UserProfileController::updateChackras() {
    if (userInfo_) userInfo_->updateChackras();
}

void UserProfileController::createAmuletTimer() {
    if (!view_) return;
    // Comes before the checks, so a missing player or an empty list leaves the panel without a
    // line.
    removeAmuletTimerInfo();
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) return;
    auto resources = player->resources();
    auto list = resources ? resources->special_amulets() : nullptr;
    if (!list || list->list().empty()) return;
    amuletTimer_ = std::make_shared<AmuletTimerInfo>();
    // Only the front of the list is shown: with amulets A and B the line is for A, and a rebuild
    // after A has left the list shows B.
    amuletTimer_->initClass(list->list().front());
    // The expiry reaches the controller only while a shared_ptr owns it; a late one after its end
    // is ignored.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    amuletExpired_ = amuletTimer_->addEventListener(AmuletTimerInfo::EXPIRED, [weak] {
        if (auto self = std::static_pointer_cast<UserProfileController>(weak.lock())) self->removeAmuletTimerInfo();
    });
    amuletTimer_->y(UserProfileView::AMULET_Y);
    view_->addChild(amuletTimer_);
    // Sent last, when the line is already on the view and isAmuletExists is true for the
    // listeners.
    dispatchEventWith(ADDED_AMULET);
}

void UserProfileController::removeAmuletTimerInfo() {
    if (!amuletTimer_) return;
    // This may run inside the line's own expired event, so the local pointer keeps the line alive
    // to the end. The member is empty from here on, so a nested call returns at once and listeners
    // of the removal see no amulet. A rebuild sends the removal first, then the addition.
    auto line = std::move(amuletTimer_);
    amuletTimer_.reset();
    if (amuletExpired_) line->removeEventListener(amuletExpired_);
    amuletExpired_ = 0;
    line->stopTimer();
    line->removeFromParent(true);
    dispatchEventWith(REMOVED_AMULET);
}

void UserProfileController::release() {
    if (playerInit_) GameStorage::getInstance().playerStorage()->removeEventListener(playerInit_);
    playerInit_ = 0;
    // The ids belong to this list, so they are cleared together with the pointer; a repeated
    // release then finds nothing to remove.
    if (auto list = specialAmulets_.lock()) {
        if (amuletAdded_) list->removeEventListener(amuletAdded_);
        if (amuletRemoved_) list->removeEventListener(amuletRemoved_);
    }
    amuletAdded_ = amuletRemoved_ = 0;
    specialAmulets_.reset();
}

void UserProfileController::dispose() {
    // Must come first: a list event during the teardown would otherwise build a new amulet line.
    release();
    if (amuletTimer_) {
        // Stopped directly and not through removeAmuletTimerInfo, so disposal does not send the
        // removal event.
        amuletTimer_->stopTimer();
        if (amuletExpired_) amuletTimer_->removeEventListener(amuletExpired_);
        amuletTimer_.reset();
    }
    if (userInfo_) userInfo_->dispose();
    if (zelvo_) zelvo_->dispos();
    if (silver_) silver_->dispos();
    if (view_) {
        // Detached first, so that the parent is not left holding a disposed child.
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
