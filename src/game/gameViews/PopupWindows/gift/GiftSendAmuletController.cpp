/*
 * Runs the window that sends an amulet as a gift, to a player in the game or to someone outside
 * it. The view's two request events carry the selected row; each handler passes it to the model
 * with a callback, and both callbacks end in finishSend. A successful send updates the amulet
 * store, opens the confirmation and closes the window, while a failed one enables the view again
 * for another try. The answer may come after the window is gone, so finishSend works from the
 * model and touches the controller only if it is still open.
 */
#include "gameViews/PopupWindows/gift/GiftSendAmuletController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanModel.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletModel.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletView.h"
#include "gameViews/PopupWindows/gift/SendGiftEvents.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "platform/json/Json.h"
#include "storage/player/IPlayer.h"
#include "ui/components/list/IScrollItemRender.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/SendAmuletEvent.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// Gives null when the event carries no row pointer of exactly this type, so the handlers must cope
// with a null row.
std::shared_ptr<IScrollItemRender> rowOf(const platform::core::Event& event) {
    const auto* row = event.dataAs<std::shared_ptr<IScrollItemRender>>();
    return row ? *row : nullptr;
}

}  // namespace

// The static cast is unchecked: it relies on createView making this very type, and a subclass that
// overrides createView must return a view derived from it. The same holds for giftModel and
// createModel.
std::shared_ptr<GiftSendAmuletView> GiftSendAmuletController::giftView() const {
    return std::static_pointer_cast<GiftSendAmuletView>(mView);
}

std::shared_ptr<GiftSendAmuletModel> GiftSendAmuletController::giftModel() const {
    return std::static_pointer_cast<GiftSendAmuletModel>(mModel);
}

std::shared_ptr<ProtoPopupView> GiftSendAmuletController::createView() { return std::make_shared<GiftSendAmuletView>(); }

std::shared_ptr<BaseWindowModel> GiftSendAmuletController::createModel() { return std::make_shared<GiftSendAmuletModel>(); }

void GiftSendAmuletController::initView() {
    BaseWindowController::initView();
    // The model keeps this callback, so it gets the view weakly and does nothing if the view has
    // gone by the time the window is shown.
    std::weak_ptr<GiftSendAmuletView> weak = giftView();
    if (const auto model = windowModel()) {
        model->afterShowedCb([weak] {
            if (auto view = weak.lock(); view && !view->disposed()) view->createContent();
        });
    }
}

void GiftSendAmuletController::setupEvents() {
    BaseWindowController::setupEvents();
    if (!mView) return;
    auto weak = weakAs<GiftSendAmuletController>();
    sendListener_ = mView->addEventListener(SendGiftEvents::SEND_REQUEST, [weak](platform::core::Event& event) {
        if (auto self = weak.lock(); self && !self->disposed()) self->onSendGift(rowOf(event));
    });
    sendNotInGameListener_ = mView->addEventListener(SendGiftEvents::SEND_REQUEST_NOT_IN_GAME, [weak](platform::core::Event& event) {
        if (auto self = weak.lock(); self && !self->disposed()) self->onSendGiftNotInGame(rowOf(event));
    });
}

// Runs from dispose as well as from the base class's own teardown; the zeroed ids make a second
// pass harmless to these two listeners.
void GiftSendAmuletController::removeEvents() {
    if (mView) {
        if (sendListener_) mView->removeEventListener(sendListener_);
        if (sendNotInGameListener_) mView->removeEventListener(sendNotInGameListener_);
    }
    sendListener_ = sendNotInGameListener_ = 0;
    BaseWindowController::removeEvents();
}

void GiftSendAmuletController::onCloseHandler(platform::core::Event& event) {
    SendAmuletEvent analytics;
    analytics.setAction(SendAmuletEvent::CLOSE);
    analytics.exec();
    BaseWindowController::onCloseHandler(event);
}

void GiftSendAmuletController::onSendGift(const std::shared_ptr<IScrollItemRender>& row) {
    const auto model = giftModel();
    if (!model) return;
    auto weak = weakAs<GiftSendAmuletController>();
    // The model is captured strongly because finishSend reads the amulet and the recipient from it
    // after the answer; the controller is captured weakly so that a pending send does not keep a
    // closed window alive.
    model->sendGiftAmulet(row, [weak, model](bool sent) { finishSend(weak, model, SendAmuletEvent::IN_GAME, sent); });
}

void GiftSendAmuletController::onSendGiftNotInGame(const std::shared_ptr<IScrollItemRender>& row) {
    const auto model = giftModel();
    // A row without a social-network id sends nothing; Send waits for another selection.
    if (!model || !row || pj::readText(row->viewDataObject(), "facebook_id").empty()) {
        // The view is told that nothing was sent, since no callback will follow to release it.
        if (const auto view = giftView()) view->sendDropped();
        return;
    }
    auto weak = weakAs<GiftSendAmuletController>();
    model->sendGiftAmuletNotInGame(row, [weak, model](bool sent) { finishSend(weak, model, SendAmuletEvent::NOT_IN_GAME, sent); });
}

void GiftSendAmuletController::finishSend(const std::weak_ptr<GiftSendAmuletController>& popup,
                                          const std::shared_ptr<GiftSendAmuletModel>& model, const std::string& type,
                                          bool sent) {
    // Reported before the result is looked at, so a failed send is recorded too, with the type
    // telling the two kinds of recipient apart.
    SendAmuletEvent analytics;
    analytics.setAction(SendAmuletEvent::SEND);
    analytics.setType(type);
    analytics.exec();

    auto self = popup.lock();
    // Computed once for both outcomes; self also keeps the controller alive until the end of this
    // method.
    const bool open = self && !self->disposed();
    if (!sent) {
        if (open) {
            // Only a failure needs this: after a success the window closes instead.
            if (const auto view = self->giftView()) view->isEnable(true);
        }
        return;
    }
    // Read from the model, not the view, so it works when the window has already been closed.
    const auto package = model->getCurrentAmulet();
    const auto& recipient = model->lastRecipient();
    // The log shows -1 when there is no package or it has no items, and "the player" when no
    // recipient is known.
    DebugTrace::write("send talisman: " + type + " gift of amulet " +
                      std::to_string(package && !package->items().empty() ? package->items().front()->id() : -1) + " to " +
                      (recipient ? recipient->name() : std::string("the player")));
    // The first item of the package stands for the amulet sent. Without an amulet store or an item
    // this step is skipped, and the confirmation below still opens.
    if (auto* store = AmuletStoreController::amuletStore(); store && package && !package->items().empty())
        store->removeUsedAmulet(package->items().front()->id());
    // The popups are reached through the main screen because the controller may no longer exist
    // here.
    const auto screen = GameMain::main();
    if (const auto popups = screen ? screen->popupWindows() : nullptr)
        popups->createPopub(PopupWindowsController::CONFIRM_SEND_TALISMAN, ConfirmationTalismanModel::Data{model->lastRecipient()});
    // Comes last, after the confirmation has been requested; a window closed during the send is
    // left alone.
    if (open) self->close();
}

void GiftSendAmuletController::dispose() {
    if (disposed()) return;
    // Listeners are removed while mView is still set; the base dispose follows.
    removeEvents();
    BaseWindowController::dispose();
}

}  // namespace zelvo
