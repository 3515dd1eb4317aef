/*
 * Creates the view and model and answers the view's two events. Collect credits the silver through
 * the model and then closes, while close alone leaves the balance untouched.
 */
#include "gameViews/PopupWindows/like/LikeReceivedController.h"

#include "gameViews/PopupWindows/like/LikeReceivedEvent.h"
#include "gameViews/PopupWindows/like/LikeReceivedModel.h"
#include "gameViews/PopupWindows/like/LikeReceivedView.h"

namespace zelvo {

// The cast is unchecked and relies on `initClass` having put a `LikeReceivedView` in `mView`;
// before that the result is null. `receivedModel` follows the same rule.
std::shared_ptr<LikeReceivedView> LikeReceivedController::receivedView() const {
    return std::static_pointer_cast<LikeReceivedView>(mView);
}

std::shared_ptr<LikeReceivedModel> LikeReceivedController::receivedModel() const {
    return std::static_pointer_cast<LikeReceivedModel>(mModel);
}

void LikeReceivedController::initClass(const std::any& data) {
    auto view = std::make_shared<LikeReceivedView>();
    auto model = std::make_shared<LikeReceivedModel>();
    mView = view;
    mModel = model;
    // The model fills in its defaults and texts before the view takes its data.
    model->initClass(view, data);
    view->initClass(std::any(model->getViewDataObject()), model);
    auto weak = weakAs<LikeReceivedController>();
    closeListener_ = view->addEventListener(MediumWindowView::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->close();
    });
    collectListener_ = view->addEventListener(LikeReceivedEvent::COLLECT, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onCollect();
    });
    ProtoPopupController::initClass(data);
    model->loaded();
}

void LikeReceivedController::onCollect() {
    // Keeps the controller alive until the method ends, even if closing releases the last other
    // reference.
    auto keep = selfAs<LikeReceivedController>();
    if (auto model = receivedModel()) model->collect();
    close();
}

void LikeReceivedController::dispose() {
    // A second call returns here, so the listeners are removed and the base class disposed just
    // once.
    if (disposed()) return;
    if (mView) {
        mView->removeEventListener(closeListener_);
        mView->removeEventListener(collectListener_);
    }
    closeListener_ = 0;
    collectListener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
