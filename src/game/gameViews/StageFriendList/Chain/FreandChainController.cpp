/*
 * Adds the chain icon and a chat button to the partner's row while a chain is played. Both go onto
 * the view after the base initClass() has run, and the button is placed from the measured text of
 * the name. Taps on the row and on the button take separate paths, to the in-chain popup and to
 * the chat.
 */
#include "gameViews/StageFriendList/Chain/FreandChainController.h"

#include <algorithm>

#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

namespace {
constexpr double MARK_X = -40;
constexpr double MARK_Y = 10;
constexpr double CHAT_GAP = 6;
constexpr double CHAT_MAX_X = 176;
constexpr double CHAT_Y = 1;
}  // namespace

void FreandChainController::initClass(const std::shared_ptr<IPlayer>& player) {
    ChainBlock::initClass(player);
    if (!view_) return;
    chainMark_ = MainTextureUI::createImgByName(MainTextureUI::CHAIN_SMALL_ICON);
    if (chainMark_) {
        chainMark_->width(32);
        chainMark_->height(24);
        chainMark_->x(MARK_X);
        chainMark_->y(MARK_Y);
        chainMark_->touchable(false);
        view_->addChild(chainMark_);
    }
    chat_ = std::make_shared<AnimatedButton>();
    chat_->atlas(CHAT_ATLAS);
    chat_->initClass(ShowLoadPath::ChatBtn());
    chat_->stopTouchEvent(true);
    chat_->stopPropagation(true);
    double x = CHAT_MAX_X;
    // The button follows the name but stops at 176. A name at x 50 whose text ends at 80 gives 50
    // + 80 + 6 = 136; one ending at 140 would give 196 and is held at 176.
    if (const auto& name = nameField()) x = std::min(CHAT_MAX_X, name->x() + name->textBounds().right() + CHAT_GAP);
    chat_->x(x);
    chat_->y(CHAT_Y);
    // The chat is looked up at the click, so the button holds no reference to it.
    chat_->buttonClick([] {
        if (const auto chat = ChatsController::chat()) chat->createChat(1);
    });
    view_->addChild(chat_);
}

void FreandChainController::backClick(platform::display::TouchEvent& /*event*/) { createInChainPopup(); }

void FreandChainController::createInChainPopup() { openBlockPopup(fFriendsPopup::IN_CHAIN); }

void FreandChainController::dispose() {
    if (chat_) chat_->dispose();
    chat_.reset();
    chainMark_.reset();
    ChainBlock::dispose();
}

}  // namespace zelvo
