#include "gameViews/PopupWindows/shops/BuyCongratulationModel.h"

#include "ui/components/buttons/cButton.h"

namespace zelvo {

void BuyCongratulationModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
    ProtoPopupModel::initClass(view, obj);
}

void BuyCongratulationModel::addButtonClose(cButton& button) {
    // The model may go before the button: the click finds it through a weak reference.
    std::weak_ptr<BuyCongratulationModel> weak = std::static_pointer_cast<BuyCongratulationModel>(shared_from_this());
    button.buttonClick([weak] {
        if (auto self = weak.lock()) self->hide();
    });
}

}  // namespace zelvo
