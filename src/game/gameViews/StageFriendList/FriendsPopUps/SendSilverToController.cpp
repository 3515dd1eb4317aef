/*
 * Builds the confirmation in two steps: createComponents makes the button, and userInfo writes the
 * texts for one friend. Both set friend__, which confirmClick reads, so the friend given last is
 * the one who gets the coins. The button's state and the click compare against the same
 * PlayChainPopupController::SEND_SILVER, so the two limits cannot drift apart. disposeContent
 * releases what both steps built.
 */
#include "gameViews/StageFriendList/FriendsPopUps/SendSilverToController.h"

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "storage/player/IPlayer.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/WeakSelf.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/SilverController.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace {
constexpr double TEXT_X = 17;
constexpr double SEND_TO_Y = 30;
constexpr double NAME_Y = 48;
constexpr double COINS_Y = 72;
constexpr double DEDUCTED_Y = 102;
// Counted up from the bottom edge: with a HEIGHT of 205 the button goes to 205 - 48 = 157, below
// the last text, whose field ends at 102 + 40 = 142.
constexpr double BUTTON_FROM_BOTTOM = 48;
}  // namespace

void SendSilverToController::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    // The popup owns the button and the button holds the callback, so a strong pointer here would
    // form a cycle and keep the popup alive.
    std::weak_ptr<SendSilverToController> weak = weakSelf(*this);
    confirm_ = popupButton(*mView, CONFIRM_LABEL, HEIGHT - BUTTON_FROM_BOTTOM, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->confirmClick();
    });
    // Not followed while the popup is open: CONFIRM looks at the balance again.
    confirm_->isEnabled(SilverController::silver() >= PlayChainPopupController::SEND_SILVER);
    friend__ = valuesPlayer();
}

void SendSilverToController::userInfo(std::shared_ptr<IPlayer> player) {
    if (gone() || !player) return;
    ProtoSimplePopupController::userInfo(player);
    if (!mView) return;
    friend__ = player;
    // Texts of an earlier call go first, or the new ones would be drawn over them.
    dropTexts();
    sendTo_ = popupText(*mView, SEND_TO, InterfaceVars::FONT9, TEXT_X, SEND_TO_Y, 185, 20);
    name_ = popupText(*mView, StringUtils::cutString(player->name(), NAME_SYMBOLS), InterfaceVars::FONT9, TEXT_X,
                      NAME_Y, 185, 20);
    coins_ = popupSilverCoins(*mView, TEXT_X, COINS_Y);
    deducted_ = popupText(*mView, DEDUCTED, InterfaceVars::FONT9, TEXT_X, DEDUCTED_Y, 185, 40);
}

void SendSilverToController::confirmClick() {
    const int silver = PlayChainPopupController::SEND_SILVER;
    // The local copy keeps the friend alive through the calls below, even if one of them leads to
    // friend__ being reset.
    const auto to = friend__;
    if (to && SilverController::silver() >= silver) {
        ServerRequest().newRequest(ServerRequest::SEND_SILVER, platform::json::Json{{"to_user_id", to->id()}, {"silver", silver}});
        const auto main = GameMain::main();
        if (main && main->silverController()) main->silverController()->userAddSilver(-silver);
        if (!to->isOnline())
            if (auto* facebook = FacebookConnect::ofApplication()) facebook->sentSilverOnWall(to, silver);
    }
    closeClick();
}

void SendSilverToController::dropTexts() {
    dropPopupWidgets(sendTo_, name_, coins_, deducted_);
}

void SendSilverToController::disposeContent() {
    dropTexts();
    if (confirm_) confirm_->dispose();
    confirm_.reset();
    friend__.reset();
}

}  // namespace zelvo
