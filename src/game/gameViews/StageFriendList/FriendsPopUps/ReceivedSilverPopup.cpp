/*
 * Lays out a player's block, two text lines, an amount and a button, with the wording and the
 * click left to subclasses. `createComponents` makes the button once, while `userInfo` fills in
 * the rest and may be called again for new texts. `disposeContent` frees both parts.
 */
#include "gameViews/StageFriendList/FriendsPopUps/ReceivedSilverPopup.h"

#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "storage/player/IPlayer.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace {
constexpr double SEPARATOR_X = 17;
constexpr double SEPARATOR_Y = 66;
constexpr double TEXT_X = 17;
constexpr double NAME_Y = 74;
constexpr double LINE_Y = 92;
constexpr double COINS_Y = 114;
constexpr double BUTTON_FROM_BOTTOM = 48;
}  // namespace

void ReceivedSilverPopup::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    ProtoSimplePopupController::createComponents();
    std::weak_ptr<ReceivedSilverPopup> weak = weakSelf(*this);
    // Calls `popupButton` directly because this class's own `button()` getter hides the base's
    // helpers of that name; the lambda repeats their guard. The button stands at y 205 - 48 = 157.
    button_ = popupButton(*mView, buttonLabel(), HEIGHT - BUTTON_FROM_BOTTOM, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->buttonClick();
    });
}

void ReceivedSilverPopup::userInfo(std::shared_ptr<IPlayer> player) {
    if (gone() || !player) return;
    // The player is kept even when there is no view yet, but nothing is drawn for him until
    // another `userInfo` call after building.
    ProtoSimplePopupController::userInfo(player);
    if (!mView) return;
    if (!player_) {
        player_ = popupPlayerBlock(*mView, player);
        separator_ = std::make_shared<PopupSeparator>(180);
        separator_->x(SEPARATOR_X);
        separator_->y(SEPARATOR_Y);
        separator_->touchable(false);
        mView->addChild(separator_);
    }
    // The old texts go first; overwriting the pointers alone would leave the earlier widgets in
    // the view under the new ones.
    dropTexts();
    name_ = popupText(*mView, StringUtils::cutString(player->name(), NAME_SYMBOLS), InterfaceVars::FONT9, TEXT_X,
                      NAME_Y, 185, 20);
    line_ = popupText(*mView, lineLabel(), InterfaceVars::FONT9, TEXT_X, LINE_Y, 185, 20);
    coins_ = popupSilverCoins(*mView, TEXT_X, COINS_Y);
}

void ReceivedSilverPopup::dropTexts() {
    dropPopupWidgets(name_, line_, coins_);
}

void ReceivedSilverPopup::disposeContent() {
    dropTexts();
    if (button_) button_->dispose();
    button_.reset();
    if (player_) player_->dispose();
    player_.reset();
    if (separator_) separator_->dispose();
    separator_.reset();
}

}  // namespace zelvo
