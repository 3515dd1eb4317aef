#include "ui/components/buttons/BaseButton.h"

#include "platform/display/TouchEvent.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

BaseButton::BaseButton() {
    addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& event) { onTouch(event); });
}

void BaseButton::setSkin(const TextureEntry& defaultSkin) {
    if (skin_) skin_->removeFromParent(true);
    skin_ = MainTextureUI::createImgByName(defaultSkin);
    if (skin_) addChildAt(skin_, 0);
    layoutLabel();
}

void BaseButton::label(const std::string& text) {
    label_ = text;
    if (!labelField_) {
        labelField_ = std::make_shared<platform::canvas::GpuTextField>(10, 10, "", font_, fontSize_, fontColor_, bold_);
        labelField_->touchable(false);
        addChild(labelField_);
    }
    labelField_->text(text);
    layoutLabel();
}

void BaseButton::labelFormat(const std::string& font, double size, std::uint32_t color, bool bold) {
    font_ = font;
    fontSize_ = size;
    fontColor_ = color;
    bold_ = bold;
    if (!labelField_) return;
    labelField_->fontName(font);
    labelField_->fontSize(size);
    labelField_->color(color);
    labelField_->bold(bold);
}

void BaseButton::layoutLabel() {
    if (!labelField_) return;
    const double w = skin_ ? skin_->width() : 40;
    const double h = skin_ ? skin_->height() : 20;
    labelField_->width(w);
    labelField_->height(h);
}

void BaseButton::onTouch(platform::core::Event& event) {
    auto& touchEvent = static_cast<TouchEvent&>(event);
    const auto* touch = touchEvent.getTouch(this, TouchPhase::ENDED);
    if (!touch || !enabled_) return;
    if (!getBounds(nullptr).contains(touch->globalX(), touch->globalY())) return;
    dispatchEventWith(TRIGGERED);
}

void BaseButton::dispose() {
    skin_.reset();
    labelField_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
