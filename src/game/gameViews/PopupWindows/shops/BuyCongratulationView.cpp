/*
 * Places the congratulation's pieces on its background and adds them as children in call order.
 * addBack() has to come first, since the other positions are taken from windowWidth(), which
 * changes once a background is set.
 */
#include "gameViews/PopupWindows/shops/BuyCongratulationView.h"

#include "gameViews/PopupWindows/shops/BuyCongratulationModel.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/cButton.h"

namespace zelvo {

double BuyCongratulationView::windowWidth() const {
    return back_ ? back_->width() : BuyCongratulationModel::WINDOW_WIDTH;
}

void BuyCongratulationView::addBack(const std::shared_ptr<platform::display::Image>& back) {
    back_ = back;
    if (!back_) return;
    back_->touchable(false);
    addChild(back_);
}

void BuyCongratulationView::addButtonClose(const std::shared_ptr<cButton>& button) {
    button->x(windowWidth() - 40);
    button->y(10);
    addChild(button);
}

void BuyCongratulationView::addHeader(const std::shared_ptr<platform::display::Image>& header) {
    header_ = header;
    if (!header_) return;
    header_->touchable(false);
    // The size is forced, so centring can use the constant: (317 - 250) / 2 puts the header at
    // 33.5.
    header_->width(HEADER_WIDTH);
    header_->height(HEADER_HEIGHT);
    header_->x((windowWidth() - HEADER_WIDTH) / 2);
    header_->y(HEADER_Y);
    addChild(header_);
}

void BuyCongratulationView::addButton(const std::shared_ptr<BigGoldButton>& button) {
    // Uses the button's width at this moment; a later change of its label or size does not centre
    // it again.
    button->x((windowWidth() - button->width()) / 2);
    button->y(BUTTON_Y);
    addChild(button);
}

void BuyCongratulationView::dispose() {
    back_.reset();
    header_.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
