/*
 * Assembles a hint from a picture and a close button, and turns the button's press into the view's
 * own event.
 */
#include "gameViews/tutorial/views/TutorialStepView.h"

#include "ui/components/buttons/SmallCloseWhiteButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

TutorialStepView::TutorialStepView(const TextureEntry& picture, double closeRight, double closeTop) {
    picture_ = MainTextureUI::createImgByName(picture);
    if (picture_) addChild(picture_);
    closeButton_ = std::make_shared<SmallCloseWhiteButton>();
    const double pictureWidth = picture_ ? picture_->width() : 0;
    // A picture 400 wide, an inset of 40 and a button 30 wide give x 330; a missing picture counts
    // as width 0.
    closeButton_->x(pictureWidth - closeRight - closeButton_->width());
    closeButton_->y(closeTop);
    closeButton_->addEventListener(BaseButton::TRIGGERED, [this] { dispatchEventWith(CLOSE); });
    addChild(closeButton_);
}

void TutorialStepView::dispose() {
    // The listener captures a bare `this`, so it goes before the button, which others may still
    // hold.
    if (closeButton_) closeButton_->removeEventListeners();
    closeButton_.reset();
    picture_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
