#include "gameViews/PopupWindows/PayTable/PayTableModel.h"

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

void PayTableModel::closeButton(const std::shared_ptr<BaseButton>& button) {
    if (closeButton_ && closeListener_) closeButton_->removeEventListener(closeListener_);
    closeButton_ = button;
    closeListener_ = 0;
    if (!button) return;
    closeListener_ = button->addEventListener(BaseButton::TRIGGERED, [this] {
        // The first press closes; the window is on its way out after it.
        if (closeButton_) closeButton_->removeEventListener(closeListener_);
        closeListener_ = 0;
        hide();
    });
}

void PayTableModel::dispose() {
    if (closeButton_ && closeListener_) closeButton_->removeEventListener(closeListener_);
    closeListener_ = 0;
    closeButton_.reset();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
