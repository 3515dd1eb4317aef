/*
 * Sizes the amulet store's window, ties its close button to hiding the popup and passes each new
 * placement on to the view's layout.
 */
#include "gameViews/PopupWindows/shops/AmuletStoreModel.h"

#include "gameViews/PopupWindows/shops/AmuletStoreView.h"
#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

AmuletStoreModel::AmuletStoreModel() {
    mWidth = AMULET_WINDOW_WIDTH + INDENT;
    mHeight = AMULET_WINDOW_HEIGHT + INDENT / 2 + 50;
    mPaddingY = SHIFT_Y;
}

void AmuletStoreModel::closeButton(const std::shared_ptr<BaseButton>& button) {
    close_.hold(button, [this] { hide(); });
}

void AmuletStoreModel::reposition() {
    BaseWindowModel::reposition();
    if (auto view = std::dynamic_pointer_cast<AmuletStoreView>(mView)) view->layout();
}

void AmuletStoreModel::dispose() {
    // The held press captures this model, so it is released before the base is disposed.
    close_.release();
    BaseWindowModel::dispose();
}

}  // namespace zelvo
