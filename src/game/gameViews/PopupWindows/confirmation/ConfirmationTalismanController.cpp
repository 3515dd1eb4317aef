/*
 * Wires a confirmation popup together: the model settles which player it is about, the view is
 * built from the model's data, and two view events lead to the same close. Both listeners are kept
 * by id so that dispose can take them off.
 */
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanController.h"

#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanEvent.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanModel.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanView.h"

namespace zelvo {

std::shared_ptr<ConfirmationTalismanView> ConfirmationTalismanController::confirmationView() const {
    return std::static_pointer_cast<ConfirmationTalismanView>(mView);
}

std::shared_ptr<ConfirmationTalismanModel> ConfirmationTalismanController::confirmationModel() const {
    return std::static_pointer_cast<ConfirmationTalismanModel>(mModel);
}

void ConfirmationTalismanController::initClass(const std::any& data) {
    auto view = std::make_shared<ConfirmationTalismanView>();
    auto model = std::make_shared<ConfirmationTalismanModel>();
    mView = view;
    mModel = model;
    // The model goes first because getViewDataObject hands the view the player chosen here.
    model->initClass(view, data);
    view->initClass(std::any(model->getViewDataObject()), model);
    auto weak = weakAs<ConfirmationTalismanController>();
    // Shared by both listeners. The weak reference keeps the view's listeners from holding the
    // controller alive, and a disposed controller ignores a late event.
    const auto closing = [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->close();
    };
    closeListener_ = view->addEventListener(MediumWindowView::CLOSE, closing);
    okListener_ = view->addEventListener(ConfirmationTalismanEvent::OK, closing);
    ProtoPopupController::initClass(data);
    model->loaded();
}

void ConfirmationTalismanController::dispose() {
    // A second call stops here, so the base cleanup isn't repeated.
    if (disposed()) return;
    // The listeners come off before the base dispose, while mView is still at hand.
    if (mView) {
        mView->removeEventListener(closeListener_);
        mView->removeEventListener(okListener_);
    }
    closeListener_ = 0;
    okListener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
