/*
 * Wires the pay table window together: view and model first, then the base controller, then a
 * close button that it owns, places and hands to the model. Stage resizes lead back to
 * placeCloseButton until dispose.
 */
#include "gameViews/PopupWindows/PayTable/PayTableController.h"

#include "gameViews/PopupWindows/PayTable/PayTableModel.h"
#include "gameViews/PopupWindows/PayTable/PayTableView.h"
#include "gameViews/PopupWindows/base/BigWindowView.h"
#include "platform/display/Director.h"
#include "ui/components/buttons/WindowCloseBigButton.h"

namespace zelvo {

void PayTableController::initClass(const std::any& obj) {
    auto view = std::make_shared<PayTableView>();
    auto model = std::make_shared<PayTableModel>();
    mView = view;
    mModel = model;
    // Both objects exist before either is initialised, since each is given the other.
    model->initClass(mView, obj);
    view->initClass(obj, mModel);
    ProtoPopupController::initClass(obj);

    closeButton_ = std::make_shared<WindowCloseBigButton>();
    closeButton_->x(BigWindowView::CLOSE_MAX_X);
    closeButton_->y(CLOSE_Y);
    // Added after the view has built its pictures, so the button lies above them.
    view->addChild(closeButton_);
    model->closeButton(closeButton_);
    if (auto* director = platform::display::Director::current()) {
        stage_ = director->stagePtr();
        // The stage keeps this callback, so it holds the controller weakly and does nothing once
        // that is gone.
        auto weak = weakAs<PayTableController>();
        resize_ = director->stage().addEventListener(platform::display::Stage::RESIZE, [weak] {
            if (auto self = weak.lock()) self->placeCloseButton();
        });
    }
    placeCloseButton();
    mModel->loaded();
}

void PayTableController::placeCloseButton() {
    auto stage = stage_.lock();
    // With no stage the button stays at CLOSE_MAX_X.
    if (!closeButton_ || !stage) return;
    closeButton_->x(BigWindowView::closeButtonX(stage->stageWidth(), closeButton_->width()));
}

void PayTableController::dispose() {
    if (auto stage = stage_.lock(); stage && resize_) stage->removeEventListener(resize_);
    // Cleared so that a second dispose removes no listener.
    resize_ = 0;
    stage_.reset();
    if (closeButton_) closeButton_->dispose();
    closeButton_.reset();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
