/*
 * Lays out the refusal notice on the view made by the base popup: the OK button, the opponent's
 * block, a separator and the red text. What it adds is kept in members, so that `disposeContent`
 * can let go of it.
 */
#include "gameViews/StageFriendList/FriendsPopUps/CanNotPlayInChain.h"

#include "Zelvo.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/chain/IChain.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
constexpr double SEPARATOR_X = 17;
constexpr double SEPARATOR_Y = 66;
constexpr double TEXT_X = 8;
constexpr double TEXT_Y = 74;
constexpr double OK_FROM_BOTTOM = 44;
// The red of the refusal.
constexpr std::uint32_t RED = 0xCC0000;
}  // namespace

void CanNotPlayInChain::createComponents() {
    mCurrentWidth = WIDTH;
    mCurrentHeight = HEIGHT;
    // The size is set before this call, and the view is used without a check after it, so the
    // order must stay.
    ProtoSimplePopupController::createComponents();
    // The popup holds the button and the button holds this callback; a strong pointer here would
    // close a ring and keep the popup alive.
    std::weak_ptr<CanNotPlayInChain> weak = weakSelf(*this);
    ok_ = popupButton(*mView, OK_LABEL, HEIGHT - OK_FROM_BOTTOM, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->closeClick();
    });
    const auto chain = valuesChain();
    // Without a chain the block is still made, with no player.
    player_ = popupPlayerBlock(*mView, chain ? chain->opponent() : nullptr);
    separator_ = std::make_shared<PopupSeparator>(PopupSeparator::LONG);
    separator_->x(SEPARATOR_X);
    separator_->y(SEPARATOR_Y);
    separator_->touchable(false);
    mView->addChild(separator_);
    // The box runs from x 8 to 208 in the 215 px popup and from y 74 to 134, which leaves it above
    // OK at 195 - 44 = 151.
    text_ = std::make_shared<platform::canvas::GpuTextField>(200, 60, TEXT);
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::FONT1);
    text_->color(RED);
    text_->touchable(false);
    text_->x(TEXT_X);
    text_->y(TEXT_Y);
    mView->addChild(text_);
}

void CanNotPlayInChain::playSound() {
    Zelvo* app = Zelvo::zelvo();
    if (app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::REFUSE_PLAY_CHAIN);
}

void CanNotPlayInChain::disposeContent() {
    // The null checks and resets let this run before the components exist, or twice.
    if (ok_) ok_->dispose();
    ok_.reset();
    if (player_) player_->dispose();
    player_.reset();
    if (separator_) separator_->dispose();
    separator_.reset();
    text_.reset();
}

}  // namespace zelvo
