/*
 * Turns the feedback form's view into the thank-you popup by overriding its building steps and
 * leaving the text area's step empty. The steps run in the form's order, and each piece takes its
 * y from the one above it: title, then text, then button.
 */
#include "gameViews/feedback/VFeedbackThanksWindow.h"

#include "ui/components/buttons/MediumGoldButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void VFeedbackThanksWindow::createComponent_Header() {
    title_ = MainTextureUI::createImgByName(MainTextureUI::FEEDBACK_THNAKS_TITLE);
    if (!title_) return;
    title_->touchable(false);
    // The cast drops the fraction to keep the picture on a whole pixel: in a window of 526, a
    // title 301 wide gets x 112, not 112.5.
    title_->x(int((windowWidth() - title_->width()) / 2));
    title_->y(THANKS_HEADER_Y);
    addChild(title_);
}

void VFeedbackThanksWindow::createComponent_Description() {
    description_ = std::make_shared<GpuTextField>(windowWidth(), 28, THANKS_TEXT, "Arial", 20, 0xFFFFFF);
    description_->hAlign(platform::canvas::TextAlign::Center);
    description_->autoScale(false);
    description_->touchable(false);
    // Without a title picture the text moves up into the title's place.
    description_->y(title_ ? title_->y() + title_->height() : THANKS_HEADER_Y);
    addChild(description_);
}

void VFeedbackThanksWindow::createComponent_Button() {
    back_ = std::make_shared<MediumGoldButton>();
    back_->label(BACK_LABEL);
    back_->x(int((windowWidth() - MediumGoldButton::WIDTH) / 2));
    // Relies on the description having been made by the step before.
    back_->y(description_->y() + description_->height() + BUTTON_GAP);
    back_->addEventListener(BaseButton::TRIGGERED, whileAlive(*this, [this] { onCloseClick(); }));
    addChild(back_);
}

void VFeedbackThanksWindow::dispose() {
    back_.reset();
    VFeedbackWindow::dispose();
}

}  // namespace zelvo
