#include "gameViews/PopupWindows/shops/ConfirnBuyModel.h"

#include "ui/components/buttons/cButton.h"

namespace zelvo {

ConfirnBuyModel::ConfirnBuyModel() {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
}

void ConfirnBuyModel::addButtonClose(cButton& button, std::function<void()> onClose) {
    // The model may go before the button: the click finds it through a weak reference.
    std::weak_ptr<ConfirnBuyModel> weak = std::static_pointer_cast<ConfirnBuyModel>(shared_from_this());
    button.buttonClick([weak, onClose = std::move(onClose)] {
        auto self = weak.lock();
        if (!self || !self->hasClosePopup()) return;
        if (onClose) onClose();
        self->hide();
    });
}

}  // namespace zelvo
