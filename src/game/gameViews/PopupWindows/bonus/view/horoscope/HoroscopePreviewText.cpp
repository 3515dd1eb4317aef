/*
 * Shows one fixed line of text, built once and released in dispose.
 */
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePreviewText.h"

#include "platform/canvas/Fonts.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void HoroscopePreviewText::initClass() {
    touchable(false);
    field_ = std::make_shared<platform::canvas::GpuTextField>(WIDTH, HEIGHT, TEXT, platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*field_, InterfaceVars::HOROSCOPE_FONT1);
    field_->hAlign(platform::canvas::TextAlign::Center);
    field_->vAlign(platform::canvas::VerticalAlign::Center);
    field_->autoScale(true);
    field_->touchable(false);
    // The box spans y 250 to 350, and with both alignments set to centre the line's middle falls
    // at about y 300.
    field_->y(Y);
    addChild(field_);
}

void HoroscopePreviewText::dispose() {
    field_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
