/*
 * Builds the popup's view and model, joins them and closes the popup when the view sends CLOSE.
 * The model is set up before the view that receives it, and loaded() is called last, when
 * everything is wired.
 */
#include "gameViews/feedback/CFeedbackThanksWindow.h"

#include "gameViews/feedback/MFeedbackThanksWindow.h"
#include "gameViews/feedback/VFeedbackThanksWindow.h"

namespace zelvo {

void CFeedbackThanksWindow::initClass(const std::any& data) {
    auto view = std::make_shared<VFeedbackThanksWindow>();
    auto model = std::make_shared<MFeedbackThanksWindow>();
    mView = view;
    mModel = model;
    model->initClass(view, data);
    view->initClass(data, model);
    // The view keeps this callback and the controller keeps the view, so a strong pointer here
    // would form a cycle.
    auto weak = weakAs<CFeedbackThanksWindow>();
    closeListener_ = view->addEventListener(MediumWindowView::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->close();
    });
    ProtoPopupController::initClass(data);
    model->loaded();
}

void CFeedbackThanksWindow::dispose() {
    if (disposed()) return;
    if (mView && closeListener_) mView->removeEventListener(closeListener_);
    closeListener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
