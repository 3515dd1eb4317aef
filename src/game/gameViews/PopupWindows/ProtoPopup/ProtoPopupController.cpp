/*
 * Ties a popup's life to its manager: a close request from the model reaches close(), which
 * announces CLOSE and then asks the manager to delete the popup. Subclasses must set mModel before
 * calling the base initClass(), or the close request is not wired.
 */
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace zelvo {

ProtoPopupController::~ProtoPopupController() = default;

void ProtoPopupController::initClass(const std::any& /*obj*/) {
    if (!mModel) return;
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    mModel->closePopup([weak] {
        if (auto self = std::static_pointer_cast<ProtoPopupController>(weak.lock())) self->close();
    });
}

void ProtoPopupController::close() {
    // Holds a reference to this object until the end, since a CLOSE listener or the manager may
    // drop the last other one.
    auto self = selfAs<ProtoPopupController>();
    dispatchEventWith(CLOSE);
    removeFromManager();
}

std::shared_ptr<PopupWindowsController> ProtoPopupController::popupManager() const {
    if (auto manager = manager_.lock()) return manager;
    auto screen = GameMain::main();
    return screen ? screen->popupWindows() : nullptr;
}

void ProtoPopupController::removeFromManager() {
    auto self = selfAs<ProtoPopupController>();
    if (auto manager = popupManager()) manager->dellPopub(self);
}

void ProtoPopupController::reposition() {
    if (mModel) mModel->reposition();
}

void ProtoPopupController::dispose() {
    if (disposed_) return;
    // Set before the teardown, so a nested call returns at once.
    disposed_ = true;
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    if (mModel) mModel->dispose();
    mView.reset();
    mModel.reset();
}

}  // namespace zelvo
