/*
 * Shows the beginning of a message on a bubble that closes after a set time or at a touch. Both
 * ways lead through closeNotification to the owner's close callback, and a touch then runs the
 * touched callback as well.
 */
#include "gameViews/StageFriendList/Chat/NotificationChat.h"

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
// The text's place on the bubble picture.
constexpr double TEXT_X = 10;
constexpr double TEXT_Y = 8;
}  // namespace

NotificationChat::NotificationChat() {
    // Capturing this directly is enough, since the listener belongs to the bubble itself.
    addEventListener(pd::TouchEvent::TOUCH, [this](platform::core::Event& e) { onTouch(e); });
}

NotificationChat::~NotificationChat() = default;

std::string NotificationChat::shownText(const std::string& text) {
    // The ending is added to short texts too, not only to those that were cut.
    return StringUtils::prefix(text, SHOWN_CHARACTERS) + MORE;
}

void NotificationChat::createText(const std::string& text) {
    if (disposed()) return;
    if (!back_) {
        back_ = MainTextureUI::createImgByName(MainTextureUI::CHAT_BUBBLE);
        if (back_) addChild(back_);
        field_ = std::make_shared<platform::canvas::GpuTextField>(TEXT_WIDTH, TEXT_HEIGHT);
        InterfaceVars::setTextFieldStyle(*field_, InterfaceVars::CHAT_FONT2);
        field_->x(TEXT_X);
        field_->y(TEXT_Y);
        field_->touchable(false);
        addChild(field_);
    }
    field_->text(shownText(text));
    // With the picture in place, a further call just changes the text and starts the showing time
    // afresh.
    lessTimer_ = true;
    timer_ = platform::core::TimeoutHandle(SHOW_MS, whileAlive(*this, [this] {
        if (lessTimer_) closeNotification();
    }));
}

void NotificationChat::closeNotification() {
    lessTimer_ = false;
    timer_.cancel();
    // The owner's callback frees the bubble: keep it alive until the call is over.
    const auto self = sharedSelf(*this);
    // Called through a copy, because dispose sets close_ to null and may run inside this very
    // call.
    if (const auto callback = close_) callback();
}

void NotificationChat::onTouch(platform::core::Event& event) {
    if (disposed()) return;
    auto* touch = dynamic_cast<pd::TouchEvent*>(&event);
    if (!touch || !touch->getTouch(this, pd::TouchPhase::BEGAN)) return;
    const auto self = sharedSelf(*this);
    // Copied before closing: the owner's close callback may dispose the bubble, which clears
    // touched_.
    const auto after = touched_;
    closeNotification();
    if (after) after();
}

void NotificationChat::dispose() {
    if (disposed()) return;
    // Flag, timer and callbacks go first, so nothing reaches the owner once the parts are
    // released.
    lessTimer_ = false;
    timer_.cancel();
    close_ = nullptr;
    touched_ = nullptr;
    if (field_) field_->dispose();
    field_.reset();
    back_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
