/*
 * Supplies the window's view and model and ties them together: the model's after-showed callback
 * makes the view build its text, and the callback is cleared again when events are removed.
 */
#include "gameViews/PopupWindows/info/InfoWindowController.h"

#include "gameViews/PopupWindows/info/InfoWindowModel.h"
#include "gameViews/PopupWindows/info/InfoWindowView.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> InfoWindowController::createView() { return std::make_shared<InfoWindowView>(); }

std::shared_ptr<BaseWindowModel> InfoWindowController::createModel() { return std::make_shared<InfoWindowModel>(); }

std::shared_ptr<InfoWindowView> InfoWindowController::infoView() const {
    return std::dynamic_pointer_cast<InfoWindowView>(mView);
}

void InfoWindowController::initView() {
    BaseWindowController::initView();
    auto view = infoView();
    auto model = windowModel();
    if (!view || !model) return;
    // The model keeps this callback, so it holds the view weakly: a view already released or
    // disposed is passed over.
    std::weak_ptr<InfoWindowView> weakView = view;
    model->afterShowedCb([weakView] {
        if (auto shown = weakView.lock(); shown && !shown->disposed()) shown->createContent();
    });
}

void InfoWindowController::removeEvents() {
    // Cleared before the base class removes its own events, so no later call reaches the view.
    if (auto model = windowModel()) model->afterShowedCb(nullptr);
    BaseWindowController::removeEvents();
}

}  // namespace zelvo
