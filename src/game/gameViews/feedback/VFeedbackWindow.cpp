/*
 * Builds the feedback form from top to bottom and reports the typed text once when SEND is
 * pressed. Each building step reads the position of the piece made before it and has a fallback
 * for when that piece is absent. VFeedbackThanksWindow reuses the same sequence with its own
 * steps.
 */
#include "gameViews/feedback/VFeedbackWindow.h"

#include "gameViews/feedback/FeedbackEvent.h"
#include "gameViews/feedback/MFeedbackWindow.h"
#include "ui/components/buttons/SmallGoldButton.h"
#include "ui/components/input/CustomTextArea.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

using platform::canvas::GpuTextField;

double VFeedbackWindow::windowWidth() const {
    // The model's width stands in while the background has no width, so centring still works.
    return backgroundWidth() > 0 ? backgroundWidth() : MFeedbackWindow::WINDOW_WIDTH;
}

double VFeedbackWindow::columnX() const {
    // The column starts where the centred title starts. With no title the area's width is centred
    // instead: (526 - 390) / 2 gives 68.
    const double titleWidth = title_ ? title_->width() : AREA_WIDTH;
    return int((windowWidth() - titleWidth) / 2);
}

void VFeedbackWindow::createComponents() {
    // The base class builds its parts first. The order of the steps after it matters, since the
    // area is placed under the description and the button under the area.
    MediumNextWindowView::createComponents();
    createComponent_Description();
    createComponent_TextArea();
    createComponent_Button();
}

void VFeedbackWindow::createComponent_Header() {
    title_ = MainTextureUI::createImgByName(MainTextureUI::FEEDBACK_SEND_TITLE);
    if (!title_) return;
    title_->touchable(false);
    title_->x(columnX());
    title_->y(HEADER_Y);
    addChild(title_);
}

void VFeedbackWindow::createComponent_Description() {
    description_ = std::make_shared<GpuTextField>(AREA_WIDTH, 24, DESCRIPTION, "Arial", 17, 0xFFFFFF);
    description_->hAlign(platform::canvas::TextAlign::Left);
    description_->autoScale(false);
    description_->touchable(false);
    description_->x(columnX());
    description_->y(title_ ? title_->y() + title_->height() + 5 : HEADER_Y);
    addChild(description_);
}

void VFeedbackWindow::createComponent_TextArea() {
    area_ = std::make_shared<CustomTextArea>();
    area_->setSize(AREA_WIDTH, AREA_HEIGHT);
    area_->x(columnX());
    area_->y(description_ ? description_->y() + description_->height() + AREA_GAP : HEADER_Y);
    addChild(area_);
}

void VFeedbackWindow::createComponent_Button() {
    send_ = std::make_shared<SmallGoldButton>();
    send_->label(SEND_LABEL);
    // With the area at x 68 the edge is 458, so a button 120 wide starts at 338. Without an area
    // the button ends at the window's middle.
    const double areaRight = area_ ? area_->x() + AREA_WIDTH : windowWidth() / 2;
    // At the area's right edge, whatever the skin's size.
    send_->x(areaRight - send_->width());
    send_->y(area_ ? area_->y() + AREA_HEIGHT + 8 : 300);
    send_->addEventListener(BaseButton::TRIGGERED, whileAlive(*this, [this] { onSend(); }));
    addChild(send_);
}

void VFeedbackWindow::onSend() {
    // The button is disabled before the event goes out, so a second press stops here and the text
    // is not sent twice.
    if (!send_ || !send_->isEnabled()) return;
    send_->isEnabled(false);
    // Copied before the dispatch, because the controller closes the form while handling the event
    // and dispose() releases the area.
    const std::string text = area_ ? area_->text() : std::string();
    dispatchEventWith(FeedbackEvent::SEND, false, FeedbackEvent(FeedbackEvent::SEND, text));
}

void VFeedbackWindow::dispose() {
    title_.reset();
    description_.reset();
    area_.reset();
    send_.reset();
    MediumNextWindowView::dispose();
}

}  // namespace zelvo
