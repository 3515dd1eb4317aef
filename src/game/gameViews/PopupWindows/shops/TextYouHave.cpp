#include "gameViews/PopupWindows/shops/TextYouHave.h"

#include <string>

#include "platform/display/Events.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {

std::shared_ptr<GpuTextField> textRun(const std::string& text, const TextStyle& style) {
    auto field = std::make_shared<GpuTextField>(10, 10, text);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->autoScale(false);
    field->autoSize(platform::canvas::TextFieldAutoSize::BothDirections);
    field->touchable(false);
    return field;
}

}  // namespace

TextYouHave::TextYouHave(std::int32_t silver) {
    youHave_ = textRun(YOU_HAVE, InterfaceVars::STORE_POPUP_CONFIRM2);
    amount_ = textRun(std::to_string(silver) + COINS, InterfaceVars::STORE_POPUP_CONFIRM3);
    toSpend_ = textRun(TO_SPEND, InterfaceVars::STORE_POPUP_CONFIRM2);
    addChild(youHave_);
    addChild(amount_);
    addChild(toSpend_);
    touchable(false);
    layout();
    // Laid out again on every frame while the line is shown (the stage sends frames down its own
    // tree only), so it stays centred whenever a text measures itself anew.
    frame_ = addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] { layout(); });
}

void TextYouHave::layout() {
    if (!youHave_ || !amount_ || !toSpend_) return;
    const double total = youHave_->width() + GAP + amount_->width() + GAP + toSpend_->width();
    double x = -total / 2;
    youHave_->x(x);
    x += youHave_->width() + GAP;
    amount_->x(x);
    x += amount_->width() + GAP;
    toSpend_->x(x);
}

void TextYouHave::dispose() {
    if (frame_) removeEventListener(frame_);
    frame_ = 0;
    youHave_.reset();
    amount_.reset();
    toSpend_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
