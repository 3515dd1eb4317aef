/*
 * Invites one friend to the game through a Facebook dialog and then takes him out of the player
 * store. createComponents() builds the text and the button; the friend comes later through
 * userInfo(), and until then a tap does nothing. A tap starts a single dialog, and its end removes
 * the friend whether or not the popup is still open.
 */
#include "gameViews/StageFriendList/FriendsPopUps/InviteToGamePopupController.h"

#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace {
constexpr double SEPARATOR_X = 15;
constexpr double SEPARATOR_Y = 66;
constexpr double TEXT_X = 15;
constexpr double TEXT_Y = 74;
constexpr double BUTTON_FROM_BOTTOM = 46;
}  // namespace

InviteToGamePopupController::~InviteToGamePopupController() = default;

void InviteToGamePopupController::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    text_ = popupText(*mView, TEXT, InterfaceVars::MAIN_GRAY_TEXT, TEXT_X, TEXT_Y, 190, 40);
    std::weak_ptr<InviteToGamePopupController> weak = weakSelf(*this);
    invite_ = popupButton(*mView, INVITE_LABEL, HEIGHT - BUTTON_FROM_BOTTOM, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->inviteClick();
    });
}

// Completes the popup after it has opened. A call on a closed popup or without a player changes
// nothing.
void InviteToGamePopupController::userInfo(std::shared_ptr<IPlayer> player) {
    if (gone() || !player) return;
    ProtoSimplePopupController::userInfo(player);
    if (!mView) return;
    friend__ = player;
    // The block and the separator are built once; a repeated call must not stack a second pair on
    // the view.
    if (player_) return;
    player_ = popupPlayerBlock(*mView, player);
    separator_ = std::make_shared<PopupSeparator>(PopupSeparator::LONG);
    separator_->x(SEPARATOR_X);
    separator_->y(SEPARATOR_Y);
    separator_->touchable(false);
    mView->addChild(separator_);
}

void InviteToGamePopupController::inviteClick() {
    if (!friend__ || inviting_) return;
    // One dialog per popup: a second tap while it shows opens nothing more.
    inviting_ = true;
    invite_->isEnabled(false);
    MainPeopleEvent().setAction(MainPeopleEvent::INVITE_FRIEND_FACEBOOK).exec();
    std::weak_ptr<InviteToGamePopupController> weak = weakSelf(*this);
    auto* facebook = FacebookConnect::ofApplication();
    // Without a Facebook connection no dialog opens, but the friend is removed and the popup
    // closes just as after one.
    if (!facebook) {
        inviteCallBack();
        return;
    }
    // The friend is kept here: the popup may be closed before the dialog ends, and the row must
    // go all the same.
    const auto invited = friend__;
    // The callback holds the friend strongly and the popup weakly. An open popup takes the usual
    // path and closes; otherwise the friend is removed directly.
    facebook->inviteFriend(invited->facebook_id(), [weak, invited] {
        if (auto self = weak.lock(); self && !self->gone()) {
            self->inviteCallBack();
            return;
        }
        GameStorage::getInstance().playerStorage()->remove(invited);
    });
}

void InviteToGamePopupController::inviteCallBack() {
    // Removal comes before closeClick(), because disposing of the popup resets friend__.
    if (friend__) GameStorage::getInstance().playerStorage()->remove(friend__);
    closeClick();
}

void InviteToGamePopupController::disposeContent() {
    if (invite_) invite_->dispose();
    invite_.reset();
    if (player_) player_->dispose();
    player_.reset();
    if (separator_) separator_->dispose();
    separator_.reset();
    text_.reset();
    // Releases only the popup's own reference; a dialog still running keeps its copy of the
    // friend.
    friend__.reset();
}

}  // namespace zelvo
