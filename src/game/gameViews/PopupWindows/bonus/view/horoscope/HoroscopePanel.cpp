/*
 * Builds the panel from its public text fields, which the owner fills before initClass; changing
 * them later does not alter the children already made.
 */
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePanel.h"

#include "platform/canvas/Fonts.h"
#include "ui/components/images/ExternalImage.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
std::shared_ptr<GpuTextField> htmlLabel(double width, double height, const std::string& text, const TextStyle& style) {
    auto field = std::make_shared<GpuTextField>(width, height, "", platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*field, style);
    // Set after the style, so the title font holds whatever font the style brings.
    field->fontName(platform::canvas::Fonts::TITLE);
    field->autoScale(false);
    field->touchable(false);
    // Markup mode is switched on before the text is given, so the text is never set as plain
    // characters.
    field->isHtmlText(true);
    field->text(text);
    return field;
}
}  // namespace

void HoroscopePanel::initClass() {
    touchable(false);
    // Without an address there is no picture and image_ stays null; the texts keep their place at
    // x 120.
    if (!zodiac_image.empty()) {
        image_ = std::make_shared<ExternalImage>();
        image_->touchable(false);
        image_->x(IMAGE_X);
        image_->y(IMAGE_Y);
        addChild(image_);
        image_->init(zodiac_image);
    }
    description_ = htmlLabel(TEXT_WIDTH, LINE_HEIGHT, zodiac_description, InterfaceVars::HOROSCOPE_predictionInfo);
    description_->x(TEXT_X);
    description_->y(0);
    addChild(description_);
    text_ = htmlLabel(TEXT_WIDTH, TEXT_HEIGHT, horoscope, InterfaceVars::HOROSCOPE_prediction);
    text_->x(TEXT_X);
    // At y 29 the day's text starts just inside the 30 high box of the line above.
    text_->y(TEXT_Y);
    addChild(text_);
}

void HoroscopePanel::dispose() {
    image_.reset();
    description_.reset();
    text_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
