/*
 * Connects the received-gifts window's view and model and reports the player's actions to
 * analytics. A row's collect travels from the view to onCollect, which has the model accept the
 * gift; the row changes only later, when the model announces the removal and onRemoveItem hands
 * the removed gifts back to the view. The listener ids taken in initModel and initView are given
 * back in removeEvents. Callbacks hold the controller or view weakly and do nothing once it is
 * disposed.
 */
#include "gameViews/PopupWindows/gift/GiftReceivedWindowController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowModel.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowView.h"
#include "storage/gifts/GiftVO.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/CollectGiftEvent.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> GiftReceivedWindowController::createView() { return std::make_shared<GiftReceivedWindowView>(); }

std::shared_ptr<BaseWindowModel> GiftReceivedWindowController::createModel() {
    return std::make_shared<GiftReceivedWindowModel>();
}

std::shared_ptr<GiftReceivedWindowModel> GiftReceivedWindowController::giftsModel() const {
    return std::dynamic_pointer_cast<GiftReceivedWindowModel>(mModel);
}

std::shared_ptr<GiftReceivedWindowView> GiftReceivedWindowController::giftsView() const {
    return std::dynamic_pointer_cast<GiftReceivedWindowView>(mView);
}

void GiftReceivedWindowController::initModel(const std::any& data) {
    BaseWindowController::initModel(data);
    auto model = giftsModel();
    if (!model) return;
    auto weak = weakAs<GiftReceivedWindowController>();
    // Registered here rather than in initView because the event comes from the model, whereas the
    // other two listeners need the view.
    removeItemListener_ = model->addEventListener(GiftReceivedWindowModel::REMOVE_ITEM, [weak](platform::core::Event& event) {
        if (auto self = weak.lock(); self && !self->disposed()) self->onRemoveItem(event);
    });
}

void GiftReceivedWindowController::initView() {
    BaseWindowController::initView();
    auto view = giftsView();
    auto model = giftsModel();
    if (!view || !model) return;
    std::weak_ptr<GiftReceivedWindowView> weakView = view;
    // The list and button are built from this callback, not during initialisation, so the view has
    // no rows until the model runs it.
    model->afterShowedCb([weakView] {
        if (auto shown = weakView.lock(); shown && !shown->disposed()) shown->createContent();
    });
    auto weak = weakAs<GiftReceivedWindowController>();
    collectListener_ = view->addEventListener(GiftReceivedWindowView::COLLECT, [weak](platform::core::Event& event) {
        auto self = weak.lock();
        if (!self || self->disposed()) return;
        // The pointer form of any_cast yields null when the data is not exactly an int, so such an
        // event is ignored instead of throwing.
        if (const auto* id = std::any_cast<int>(&event.data())) self->onCollect(*id);
    });
    sendListener_ = view->addEventListener(GiftReceivedWindowView::SEND_NEW_GIFT, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onSendNewGift();
    });
}

void GiftReceivedWindowController::onCollect(int transactionId) {
    // Keeps the controller alive while the calls below open another window and change the model.
    auto keep = selfAs<GiftReceivedWindowController>();
    CollectGiftEvent event;
    event.setAction(CollectGiftEvent::COLLECT);
    event.exec();
    auto model = giftsModel();
    DebugTrace::write("gifts window: collect " + std::to_string(transactionId));
    if (transactionId <= 0 || !model) return;
    const auto gift = model->getGiftByTransactionId(transactionId);
    if (!gift) return;
    // The send window is requested before the gift is accepted, while the gift is still at hand to
    // tell its type.
    if (gift->type() == GiftVO::TYPE_SILVER) {
        if (auto popups = popupManager()) popups->createPopub(PopupWindowsController::GIFT_SEND_SILVER);
    }
    // Tested again because creating the other window ran in between; a controller disposed by then
    // no longer accepts the gift.
    if (!disposed()) model->acceptGift(transactionId);
}

void GiftReceivedWindowController::onSendNewGift() {
    CollectGiftEvent event;
    event.setAction(CollectGiftEvent::SEND_GIFTS);
    event.exec();
    if (auto popups = popupManager()) popups->createPopub(PopupWindowsController::GIFT_SEND_SILVER);
}

void GiftReceivedWindowController::onRemoveItem(platform::core::Event& event) {
    const auto* gifts = std::any_cast<IGiftList::GiftList>(&event.data());
    auto view = giftsView();
    if (gifts && view) view->removeContent(*gifts);
}

void GiftReceivedWindowController::onCloseHandler(platform::core::Event& event) {
    CollectGiftEvent analytics;
    analytics.setAction(CollectGiftEvent::CLOSE);
    analytics.exec();
    BaseWindowController::onCloseHandler(event);
}

void GiftReceivedWindowController::removeEvents() {
    if (auto model = giftsModel()) {
        if (removeItemListener_) model->removeEventListener(removeItemListener_);
        // Clears the callback so that the model cannot build the view's content after the events
        // are removed.
        model->afterShowedCb(nullptr);
    }
    if (mView) {
        if (collectListener_) mView->removeEventListener(collectListener_);
        if (sendListener_) mView->removeEventListener(sendListener_);
    }
    // Zero marks a listener as not registered, so a repeated call skips the removals above.
    removeItemListener_ = collectListener_ = sendListener_ = 0;
    BaseWindowController::removeEvents();
}

}  // namespace zelvo
