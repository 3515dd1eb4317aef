/*
 * Places the fixed parts of the silver-purchase popups, measured from the model's window width. A
 * null background, a null button or a missing line texture simply leaves that part out.
 */
#include "gameViews/PopupWindows/shops/ConfirnBuyView.h"

#include "gameViews/PopupWindows/shops/ConfirnBuyModel.h"
#include "ui/components/buttons/cButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

double ConfirnBuyView::windowWidth() const { return ConfirnBuyModel::WINDOW_WIDTH; }

void ConfirnBuyView::addBack(const std::shared_ptr<platform::display::Image>& back) {
    back_ = back;
    if (!back_) return;
    back_->touchable(false);
    addChild(back_);
}

void ConfirnBuyView::addButtonClose(const std::shared_ptr<cButton>& button) {
    if (!button) return;
    // Counted back from the right edge: 317 - 40 puts the button at x 277.
    button->x(windowWidth() - CLOSE_RIGHT);
    button->y(CLOSE_Y);
    addChild(button);
}

void ConfirnBuyView::addLine() {
    line_ = MainTextureUI::Scale9ImageByName(MainTextureUI::STORE_POPUP_HORISONTAL_LINE);
    if (!line_) return;
    line_->touchable(false);
    line_->x(LINE_INSET);
    line_->y(LINE_Y);
    line_->width(windowWidth() - 2 * LINE_INSET);
    addChild(line_);
}

void ConfirnBuyView::dispose() {
    back_.reset();
    line_.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
