/*
 * Creates the view and model, listens to the view's two events and closes the window on either. A
 * tap on the like picture also calls the hosting page and is announced to this controller's own
 * listeners before the close.
 */
#include "gameViews/PopupWindows/like/LikeBecomeController.h"

#include "gameViews/PopupWindows/like/LikeBecomeEvent.h"
#include "gameViews/PopupWindows/like/LikeBecomeModel.h"
#include "gameViews/PopupWindows/like/LikeBecomeView.h"
#include "platform/device/DeviceInfo.h"

namespace zelvo {

void LikeBecomeController::initClass(const std::any& data) {
    auto view = std::make_shared<LikeBecomeView>();
    auto model = std::make_shared<LikeBecomeModel>();
    mView = view;
    mModel = model;
    // The model goes first because the view is built from the data it prepares.
    model->initClass(view, data);
    view->initClass(std::any(model->getViewDataObject()), model);
    // The listeners hold the controller weakly, so the view does not keep it alive.
    auto weak = weakAs<LikeBecomeController>();
    closeListener_ = view->addEventListener(MediumWindowView::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->close();
    });
    likedListener_ = view->addEventListener(LikeBecomeEvent::LIKED, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onLiked();
    });
    ProtoPopupController::initClass(data);
    model->loaded();
}

void LikeBecomeController::onLiked() {
    // Holds the controller until the method ends, as a listener of "liked" or the close may drop
    // the last other reference.
    auto keep = selfAs<LikeBecomeController>();
    if (platform::device::HostingPage::available()) platform::device::HostingPage::call("goToFanPage");
    dispatchEventWith(LIKED);
    close();
}

void LikeBecomeController::dispose() {
    if (disposed()) return;
    if (mView) {
        mView->removeEventListener(closeListener_);
        mView->removeEventListener(likedListener_);
    }
    closeListener_ = 0;
    likedListener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
