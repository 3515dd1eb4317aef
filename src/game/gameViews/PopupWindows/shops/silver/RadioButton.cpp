/*
 * Keeps a radio mark whose visible button follows `on_`. `selected` and `notSelectes` swap the
 * pair silently, while `ButtonOffClick` also tells the owner. A press cannot turn the mark off;
 * the owner has to call `notSelectes`.
 */
#include "gameViews/PopupWindows/shops/silver/RadioButton.h"

#include "ui/components/buttons/cButton.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

void RadioButton::initClass() {
    // `buttonOn_` doubles as the "already built" flag, so a second call adds no children.
    if (buttonOn_) return;
    buttonOn_ = std::make_shared<cButton>();
    buttonOn_->initClass(TextursForButtons::silverBtnCheckOn());
    buttonOn_->clicked(false);
    addChild(buttonOn_);
    buttonOff_ = std::make_shared<cButton>();
    buttonOff_->initClass(TextursForButtons::silverBtnCheckOff());
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    buttonOff_->buttonClick([weak] {
        auto self = std::static_pointer_cast<RadioButton>(weak.lock());
        if (self && !self->disposed()) self->ButtonOffClick();
    });
    addChild(buttonOff_);
    notSelectes();
}

void RadioButton::selected() {
    on_ = true;
    if (buttonOn_) buttonOn_->visible(true);
    if (buttonOff_) {
        buttonOff_->visible(false);
        buttonOff_->clicked(false);
    }
}

void RadioButton::notSelectes() {
    on_ = false;
    if (buttonOn_) buttonOn_->visible(false);
    if (buttonOff_) {
        buttonOff_->visible(true);
        buttonOff_->clicked(true);
        // The press that hid this button may have left its pressed look, so it is reset when shown
        // again.
        buttonOff_->stateUp();
    }
}

// The mark turns on before the callback runs, so the callback sees `isOn()` true. It is called
// through a copy, so clearing `click_` meanwhile does not destroy the running function.
void RadioButton::ButtonOffClick() {
    if (on_ || disposed()) return;
    selected();
    // The callback may rebuild the list around this mark; it is called last.
    if (auto callback = click_) callback();
}

void RadioButton::dispose() {
    if (disposed()) return;
    click_ = nullptr;
    if (buttonOff_) buttonOff_->buttonClick(nullptr);
    buttonOn_.reset();
    buttonOff_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
