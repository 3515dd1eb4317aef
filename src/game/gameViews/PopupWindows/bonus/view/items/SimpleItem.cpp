/*
 * Lays out one bonus row inside a recorded box. initClass runs the overridable left and right
 * steps and then adds the separator, so subclasses replace one side and keep the rest. Title,
 * value and box size have to be set before it, because the fields are built from them once.
 */
#include "gameViews/PopupWindows/bonus/view/items/SimpleItem.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::canvas::TextFieldAutoSize;

// The 10 by 10 box is only a start: auto-sizing in both directions grows it to the text, so
// callers can read width and height to align it.
std::shared_ptr<GpuTextField> SimpleItem::label(const std::string& text, const std::string& font, const TextStyle& style) {
    auto field = std::make_shared<GpuTextField>(10, 10, text, font);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->autoScale(false);
    field->touchable(false);
    field->autoSize(TextFieldAutoSize::BothDirections);
    return field;
}

void SimpleItem::initClass() {
    createLeft();
    createRight();
    if (enableLine_) {
        line_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
        if (line_) {
            line_->touchable(false);
            line_->width(boxWidth_);
            // The line's bottom edge meets the box's: a 2 pixel line in a 30 pixel row sits at y
            // 28.
            line_->y(boxHeight_ - line_->height());
            addChild(line_);
        }
    }
}

void SimpleItem::createLeft() {
    titleField_ = std::make_shared<GpuTextField>(boxWidth_, boxHeight_, title_, platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*titleField_, InterfaceVars::HOROSCOPE_InfoTextBig);
    titleField_->vAlign(platform::canvas::VerticalAlign::Center);
    titleField_->autoScale(false);
    titleField_->touchable(false);
    addChild(titleField_);
}

void SimpleItem::createRight() { createNumber(InterfaceVars::HOROSCOPE_InfoNumberSmall); }

void SimpleItem::createNumber(const TextStyle& style) {
    valueField_ = label(std::to_string(value_), platform::canvas::Fonts::TITLE, style);
    // A 60 pixel wide number in a 400 pixel box starts at x 340.
    valueField_->x(boxWidth_ - valueField_->width());
    valueField_->y((boxHeight_ - valueField_->height()) / 2);
    addChild(valueField_);
}

void SimpleItem::pictureArrived() {
    if (pictureArrived_) pictureArrived_();
}

void SimpleItem::dispose() {
    // Dropping the callback first means a later picture arrival calls nothing.
    pictureArrived_ = nullptr;
    titleField_.reset();
    valueField_.reset();
    line_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
