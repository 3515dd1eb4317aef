/*
 * Builds the server error window's view and model, then turns the view's "close" event into
 * tryAgain(), which closes the window and asks the main screen to log in again. A derived class
 * changes the look through createView() and the reaction through tryAgain(), while the wiring in
 * initClass stays shared.
 */
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorModel.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"

namespace zelvo {

ServerErrorController::ServerErrorController() { popupType = SYSTEM_TYPE; }

void ServerErrorController::initClass(const std::any& obj) {
    auto view = createView();
    mView = view;
    mModel = std::make_shared<ServerErrorModel>();
    mModel->initClass(mView, obj);
    view->initClass(obj, mModel);
    // Held weakly because the controller owns the view and the view holds this listener: a strong
    // capture would close a reference cycle.
    auto weak = weakAs<ServerErrorController>();
    viewClose_ = mView->addEventListener(ServerErrorView::CLOSE, [weak] {
        if (auto self = weak.lock()) self->tryAgain();
    });
    ProtoPopupController::initClass(obj);
    mModel->loaded();
}

std::shared_ptr<ServerErrorView> ServerErrorController::createView() { return std::make_shared<ServerErrorView>(); }

std::string ServerErrorController::message() const {
    const auto* view = dynamic_cast<const ServerErrorView*>(mView.get());
    return view && view->description() ? view->description()->text() : "";
}

void ServerErrorController::tryAgain() {
    // Keeps this object alive to the end of the method, whatever close() releases.
    auto keep = selfAs<ServerErrorController>();
    close();
    if (auto screen = GameMain::main()) screen->ReLogin();
}

void ServerErrorController::dispose() {
    if (mView && viewClose_) mView->removeEventListener(viewClose_);
    viewClose_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
