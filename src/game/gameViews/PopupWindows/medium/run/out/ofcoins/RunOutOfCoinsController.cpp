/*
 * Creates the out-of-coins view and model and leads both of the view's events into toShop, where
 * they differ only in the action sent. The listener ids are kept so that dispose can take both
 * handlers off the view again.
 */
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsModel.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsView.h"
#include "utils/Facebook/events/RunOutOfCoinsEvent.h"

namespace zelvo {

void RunOutOfCoinsController::initClass(const std::any& obj) {
    mView = std::make_shared<RunOutOfCoinsView>();
    mModel = std::make_shared<RunOutOfCoinsModel>();
    mModel->initClass(mView, obj);
    mView->initClass(obj, mModel);
    // The handlers hold the controller weakly, since it owns the view that stores them; the lock
    // then keeps it alive while toShop runs.
    auto weak = weakAs<RunOutOfCoinsController>();
    closeListener_ = mView->addEventListener(RunOutOfCoinsView::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->toShop(RunOutOfCoinsEvent::CLOSE);
    });
    buyListener_ = mView->addEventListener(RunOutOfCoinsView::EVENT_BUY_COINS, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->toShop(RunOutOfCoinsEvent::BUY_COINS);
    });
    ProtoPopupController::initClass(obj);
    // Comes last, when the view, the model, the listeners and the base set-up are all in place.
    mModel->loaded();
}

void RunOutOfCoinsController::toShop(const char* action) {
    // Opening the shop and closing this window can drop the outside references to the controller;
    // this one lasts until the function returns.
    auto keep = selfAs<RunOutOfCoinsController>();
    RunOutOfCoinsEvent event;
    event.setAction(action);
    event.exec();
    // With no main screen or no popup manager the shop is skipped, but the window still closes.
    if (auto screen = GameMain::main())
        if (auto popups = screen->popupWindows()) popups->createPopub(PopupWindowsController::SILVER_STORES);
    close();
}

void RunOutOfCoinsController::dispose() {
    // The listeners are taken off before the base disposal, while mView is still set.
    if (mView) {
        if (closeListener_) mView->removeEventListener(closeListener_);
        if (buyListener_) mView->removeEventListener(buyListener_);
    }
    closeListener_ = buyListener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
