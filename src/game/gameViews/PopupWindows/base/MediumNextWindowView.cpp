/*
 * Replaces the background and the close button of the medium frame while keeping the base class's
 * build order. The button is stored in _newCloseButton, so the inherited _btnClose stays null, and
 * with no header built, headerText does nothing.
 */
#include "gameViews/PopupWindows/base/MediumNextWindowView.h"

#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void MediumNextWindowView::createComponent_Back() {
    _background = MainTextureUI::createImgByName(MainTextureUI::MEDIUM_2_SIZE_WINDOW_BACK);
    if (!_background) return;
    _background->touchable(false);
    addChild(_background);
}

void MediumNextWindowView::createComponent_CloseButton() {
    _newCloseButton = std::make_shared<SalesCloseButton>();
    // At a background width of 526 this gives x = 486; the background must therefore exist by now,
    // as a missing one counts as width 0.
    _newCloseButton->x(backgroundWidth() - 40);
    _newCloseButton->y(20);
    _newCloseButton->addEventListener(BaseButton::TRIGGERED, [this] { onCloseClick(); });
    addChild(_newCloseButton);
}

void MediumNextWindowView::dispose() {
    _newCloseButton.reset();
    MediumWindowView::dispose();
}

}  // namespace zelvo
