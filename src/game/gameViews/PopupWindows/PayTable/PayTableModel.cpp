/*
 * The button's callback holds a raw this, so dispose releases close_ before the base model is
 * disposed of.
 */
#include "gameViews/PopupWindows/PayTable/PayTableModel.h"

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

void PayTableModel::closeButton(const std::shared_ptr<BaseButton>& button) {
    close_.hold(button, [this] { hide(); });
}

void PayTableModel::dispose() {
    close_.release();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
