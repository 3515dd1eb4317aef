/*
 * Owns the view and the model of the opened chakras' list and forwards the panel's calls to the
 * model, which works on that view. Calls before initClass or after dispose do nothing.
 */
#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasController.h"

namespace zelvo {

void AlradyOpenChackrasController::initClass() {
    mView = std::make_shared<AlradyOpenChackrasView>();
    mModel = std::make_shared<AlradyOpenChackrasModel>(mView);
}

void AlradyOpenChackrasController::returnReposition(std::function<void(double)> callback) {
    if (mModel) mModel->returnReposition(std::move(callback));
}

void AlradyOpenChackrasController::updateChackras() {
    if (mModel) mModel->updateChackras();
}

void AlradyOpenChackrasController::dispose() {
    // The model is built on the view, so it is disposed while the view still exists.
    if (mModel) mModel->dispose();
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    mModel.reset();
    mView.reset();
}

}  // namespace zelvo
