/*
 * Joins a popup's view and model and turns the view's close event into closing the popup. The
 * model is filled before the view, because the view is built from the data object that the model
 * hands back. The close listener lives from setupEvents until dispose, which takes it off before
 * the base class tears down.
 */
#include "gameViews/PopupWindows/base/BaseWindowController.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace zelvo {

void BaseWindowController::initClass(const std::any& data) {
    mView = createView();
    mModel = createModel();
    initModel(data);
    initView();
    setupEvents();
    ProtoPopupController::initClass(data);
    if (mModel) mModel->loaded();
}

void BaseWindowController::initModel(const std::any& data) {
    if (mModel) mModel->initClass(mView, data);
}

void BaseWindowController::initView() {
    // Without a model the view gets an empty std::any, so its set-up has to cope with no data.
    if (mView) mView->initClass(windowModel() ? windowModel()->getViewDataObject() : std::any{}, mModel);
}

void BaseWindowController::setupEvents() {
    if (!mView) return;
    // The view stores this callback and the controller holds the view, so a strong pointer here
    // would keep both alive in a cycle.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    closeListener_ = mView->addEventListener(CLOSE, [weak](platform::core::Event& event) {
        if (auto self = std::static_pointer_cast<BaseWindowController>(weak.lock())) self->onCloseHandler(event);
    });
}

void BaseWindowController::removeEvents() {
    if (mView && closeListener_) mView->removeEventListener(CLOSE, closeListener_);
    closeListener_ = 0;
}

void BaseWindowController::onCloseHandler(platform::core::Event& /*event*/) { close(); }

void BaseWindowController::dispose() {
    removeEvents();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
