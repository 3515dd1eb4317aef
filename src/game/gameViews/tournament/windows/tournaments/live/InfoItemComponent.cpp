/*
 * Stacks a title over a value and makes room for an optional icon beside the value. Both texts
 * size themselves to their content, so the item's width follows from what init was given.
 */
#include "gameViews/tournament/windows/tournaments/live/InfoItemComponent.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::TextFieldAutoSize;

void InfoItemComponent::init(const std::string& title, const std::string& value, std::uint32_t color, const TextureEntry* icon) {
    // The width of 10 is just a start; horizontal auto-sizing fits the field to the title.
    title_ = std::make_shared<GpuTextField>(10, 16, title, platform::canvas::Fonts::ARIAL, 11, 0xE8C89A, true);
    title_->autoSize(TextFieldAutoSize::Horizontal);
    title_->hAlign(TextAlign::Left);
    title_->touchable(false);
    addChild(title_);
    double valueX = 0;
    if (icon) {
        icon_ = MainTextureUI::createImgByName(*icon);
        if (icon_) {
            icon_->y(ICON_Y);
            icon_->touchable(false);
            addChild(icon_);
        }
        // Depends on an icon being asked for, not on its image being found, so the value starts at
        // 23 even when no image comes back.
        valueX = ICON_SHIFT;
    }
    value_ = std::make_shared<GpuTextField>(10, 40, value, platform::canvas::Fonts::TITLE, 34, color, true);
    // Needed for values with markup, such as the round time with its smaller unit.
    value_->isHtmlText(true);
    value_->autoSize(TextFieldAutoSize::Horizontal);
    value_->hAlign(TextAlign::Left);
    value_->touchable(false);
    value_->x(valueX);
    value_->y(VALUE_Y);
    addChild(value_);
}

void InfoItemComponent::dispose() {
    title_.reset();
    value_.reset();
    icon_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
