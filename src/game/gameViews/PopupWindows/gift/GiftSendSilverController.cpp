/*
 * Joins the free-silver view and model to the window's life cycle. The model's after-shown
 * callback starts the building of the content, and the view's send event leads through the model
 * to the close of the window. Both callbacks hold weak pointers, so neither keeps the view or the
 * controller alive. removeEvents() undoes both hooks.
 */
#include "gameViews/PopupWindows/gift/GiftSendSilverController.h"

#include "gameViews/PopupWindows/gift/GiftSendSilverModel.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverView.h"
#include "gameViews/PopupWindows/gift/SendGiftEvents.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/SendFreeSilverEvent.h"

namespace zelvo {

std::shared_ptr<GiftSendSilverView> GiftSendSilverController::silverView() const {
    // The cast is unchecked and relies on createView() making this type; a null view stays null.
    return std::static_pointer_cast<GiftSendSilverView>(mView);
}

std::shared_ptr<GiftSendSilverModel> GiftSendSilverController::silverModel() const {
    return std::static_pointer_cast<GiftSendSilverModel>(mModel);
}

std::shared_ptr<ProtoPopupView> GiftSendSilverController::createView() { return std::make_shared<GiftSendSilverView>(); }

std::shared_ptr<BaseWindowModel> GiftSendSilverController::createModel() { return std::make_shared<GiftSendSilverModel>(); }

void GiftSendSilverController::initView() {
    BaseWindowController::initView();
    std::weak_ptr<GiftSendSilverView> weak = silverView();
    if (const auto model = windowModel()) {
        model->afterShowedCb([weak] {
            if (auto view = weak.lock(); view && !view->disposed()) view->createContent();
        });
    }
}

void GiftSendSilverController::setupEvents() {
    BaseWindowController::setupEvents();
    if (!mView) return;
    auto weak = weakAs<GiftSendSilverController>();
    sendListener_ = mView->addEventListener(SendGiftEvents::SEND_REQUEST, [weak](platform::core::Event& event) {
        if (auto self = weak.lock(); self && !self->disposed()) self->onSendRequest(event);
    });
}

void GiftSendSilverController::removeEvents() {
    if (mView && sendListener_) mView->removeEventListener(sendListener_);
    // Zeroing the id lets a second call, such as the one from dispose(), skip the removal.
    sendListener_ = 0;
    if (const auto model = windowModel()) model->afterShowedCb(nullptr);
    BaseWindowController::removeEvents();
}

void GiftSendSilverController::onCloseHandler(platform::core::Event& event) {
    SendFreeSilverEvent analytics;
    analytics.setAction(SendFreeSilverEvent::CLOSE);
    analytics.exec();
    BaseWindowController::onCloseHandler(event);
}

void GiftSendSilverController::onSendRequest(platform::core::Event& event) {
    // Holds the controller through the handler, so that disposed() below is read on a live object
    // whatever sendGift() sets off.
    auto keep = selfAs<GiftSendSilverController>();
    const auto* rows = event.dataAs<GiftSendSilverModel::Rows>();
    SendFreeSilverEvent analytics;
    analytics.setAction(SendFreeSilverEvent::SEND);
    // Counts the ticked rows, not the recipients: with 3 rows of which one has no `facebook_id`, 3
    // is reported and the model asks for 2.
    analytics.setCountPlayers(rows ? std::int32_t(rows->size()) : 0);
    analytics.exec();
    DebugTrace::write("free silver: request to " + std::to_string(rows ? rows->size() : 0) + " friends");
    // The result is ignored, so the window closes even when nothing was sent.
    if (const auto model = silverModel()) model->sendGift(rows);
    if (!disposed()) close();
}

void GiftSendSilverController::dispose() {
    if (disposed()) return;
    removeEvents();
    BaseWindowController::dispose();
}

}  // namespace zelvo
