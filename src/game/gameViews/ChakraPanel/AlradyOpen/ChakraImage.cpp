/*
 * Builds one opened chakra's entry from its record and answers taps on it. Until initClass has run
 * with a chakra there is no text or record, so the text setters and the tap do nothing. A tap
 * hands the record and this entry to the panel's static popup call, which works out the position.
 */
#include "gameViews/ChakraPanel/AlradyOpen/ChakraImage.h"

#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/chakra/ChakraVO.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

void ChakraImage::initClass(const std::shared_ptr<ChakraVO>& chakra) {
    if (!chakra) return;
    chackra_ = chakra;
    mId = chakra->id();
    mName = chakra->name();
    picture_ = std::make_shared<ExternalResourceImage>();
    // The picture stays in the cache: the popups and the profile strip show it too.
    picture_->autoDispose(false);
    picture_->init(chakra->icon_image(), true);
    addChild(picture_);
    mText = std::make_shared<platform::canvas::GpuTextField>(150, 20, "", platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*mText, InterfaceVars::CHAKRAS_FONT);
    mText->color(chakra->color());
    mText->x(sTextX);
    mText->y(sTextY);
    StringUtils::fitText(mText.get(), mName);
    addChild(mText);
}

void ChakraImage::textVisible(bool on) {
    // The list hides the names in its two-column layout, where the next column starts 48 px away
    // and a name at x 65 would run into it.
    if (mText) mText->visible(on);
}

void ChakraImage::textX(double v) {
    if (mText) mText->x(v);
}

void ChakraImage::textY(double v) {
    if (mText) mText->y(v);
}

void ChakraImage::click() {
    if (chackra_) ChakraPanelController::newPopupBeside(chackra_, *this, POPUP_X, POPUP_Y);
}

void ChakraImage::dispose() {
    picture_.reset();
    mText.reset();
    TouchedSprite::dispose();
}

}  // namespace zelvo
