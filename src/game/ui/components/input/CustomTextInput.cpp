/*
 * Builds a search field whose icon follows the size setters and whose edits can be gathered into
 * one delayed event. A CHANGE reaches onChange, which restarts debounce_; when that runs out,
 * CHANGE_WITH_TIMER is dispatched.
 */
#include "ui/components/input/CustomTextInput.h"

#include <cmath>

#include "ui/components/input/InputStyle.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

CustomTextInput::CustomTextInput() {
    InputStyle::applyFormat(*this, InputStyle::format("Arial", FONT_SIZE), true);
    paddingLeft(PADDING_LEFT);
    paddingRight(PADDING_RIGHT);
    InputStyle::giftBackgrounds(*this);
    icon_ = MainTextureUI::createImgByName(MainTextureUI::SEARCH_ICON);
    if (icon_) {
        icon_->width(ICON_SIZE);
        icon_->height(ICON_SIZE);
        icon_->y(ICON_TOP);
        icon_->touchable(false);
        addChild(icon_);
    }
    changeListener_ = addEventListener(CHANGE, [this] { onChange(); });
}

void CustomTextInput::width(double v) {
    TextInput::width(v);
    // At width 200 the icon starts at 200 - 24 - 5 = 171.
    if (icon_) icon_->x(v - ICON_SIZE - ICON_RIGHT);
}

void CustomTextInput::height(double v) {
    TextInput::height(v);
    if (icon_) icon_->y(v / 2 - ICON_SIZE / 2);
}

void CustomTextInput::onChange() {
    if (changeTimeFilter_ <= 0 || disposed() || !platform::core::Runtime::current()) return;
    // Each edit restarts the wait of its burst; a new burst takes the delay set now.
    if (!debounce_.pending()) burstDelayMs_ = std::llround(changeTimeFilter_ * 1000);
    std::weak_ptr<CustomTextInput> weak = weakSelf(*this);
    debounce_ = platform::core::TimeoutHandle(burstDelayMs_, [weak] {
        auto self = weak.lock();
        if (self && !self->disposed()) self->dispatchEventWith(CHANGE_WITH_TIMER);
    });
}

void CustomTextInput::dispose() {
    if (disposed()) return;
    debounce_.cancel();
    removeEventListener(changeListener_);
    changeListener_ = 0;
    icon_.reset();
    TextInput::dispose();
}

}  // namespace zelvo
