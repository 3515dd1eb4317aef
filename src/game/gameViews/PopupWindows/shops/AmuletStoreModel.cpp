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
    if (closeButton_ && closeListener_) closeButton_->removeEventListener(closeListener_);
    closeButton_ = button;
    closeListener_ = 0;
    if (!button) return;
    closeListener_ = button->addEventListener(BaseButton::TRIGGERED, [this] {
        if (closeButton_) closeButton_->removeEventListener(closeListener_);
        closeListener_ = 0;
        hide();
    });
}

void AmuletStoreModel::reposition() {
    BaseWindowModel::reposition();
    if (auto view = std::dynamic_pointer_cast<AmuletStoreView>(mView)) view->layout();
}

void AmuletStoreModel::dispose() {
    if (closeButton_ && closeListener_) closeButton_->removeEventListener(closeListener_);
    closeListener_ = 0;
    closeButton_.reset();
    BaseWindowModel::dispose();
}

}  // namespace zelvo
