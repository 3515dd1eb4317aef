#include "ui/components/buttons/cButton.h"

#include <cstdlib>

#include "platform/display/TouchEvent.h"

namespace zelvo {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
std::uint32_t colourOf(const std::string& digits) {
    if (digits.empty()) return 0x000000;
    return static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 10)) & 0xFFFFFF;
}
}  // namespace

cButton::cButton() {
    addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& event) { onTouch(event); });
}

void cButton::initClass(const TextureStatesForButton& states) {
    states_ = states;
    removeChildren(0, -1, true);
    picture_.reset();
    label_.reset();
    if (states.up) {
        picture_ = std::make_shared<platform::display::Image>(states.up);
        addChild(picture_);
    }
    const double width = fontWidth > 0 ? fontWidth : currentWidth();
    label_ = std::make_shared<platform::canvas::GpuTextField>(width, currentHeight() - fontY, text, fontName, fontSize,
                                                              colourOf(fontColor.up), fontBold);
    label_->vAlign(platform::canvas::VerticalAlign::Top);
    label_->x((currentWidth() - width) / 2);
    label_->y(fontY);
    label_->touchable(false);
    addChild(label_);
}

void cButton::stateDisabled() {
    disabled_ = true;
    if (picture_ && states_.disabled) picture_->texture(states_.disabled);
    if (label_ && !fontColor.disabled.empty()) label_->color(colourOf(fontColor.disabled));
}

double cButton::currentWidth() const { return picture_ ? picture_->width() : 0; }
double cButton::currentHeight() const { return picture_ ? picture_->height() : 0; }

void cButton::onTouch(platform::core::Event& event) {
    auto& touchEvent = static_cast<TouchEvent&>(event);
    const auto* touch = touchEvent.getTouch(this, TouchPhase::ENDED);
    if (!touch || disabled_) return;
    if (!getBounds(nullptr).contains(touch->globalX(), touch->globalY())) return;
    auto keep = self();
    dispatchEventWith(TRIGGERED);
    if (buttonClick) {
        auto click = buttonClick;
        click();
    }
}

void cButton::dispose() {
    buttonClick = nullptr;
    picture_.reset();
    label_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
