/*
 * Runs one sale window from opening to removal. The model and view come from two overridable
 * factories, and the view's "close" and "buy" events lead to analytics, payment and closing. Two
 * flags guard the flow: `buying_` blocks a second payment while one is pending, and `closing_`,
 * once set, stays set, so late clicks and outcomes no longer act on the window. Callbacks handed
 * to the view, the payment and the popup manager hold the controller weakly.
 */
#include "gameViews/sales/windows/SalesSimpleWindowController.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/sales/vo/BaseSale.h"
#include "gameViews/sales/windows/SaleWindowData.h"
#include "gameViews/sales/windows/SalesSimpleWindowModel.h"
#include "gameViews/sales/windows/SalesSimpleWindowView.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/SaleEvents.h"
#include "utils/payments/PaymentOutcome.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/responders/BuySaleResponder.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
// A window without a sale reports id 0.
void sendSaleEvent(const std::shared_ptr<BaseSale>& sale, const char* action) {
    SaleEvents event;
    event.setSaleID(sale ? sale->id() : 0);
    event.setAction(action);
    event.exec(true);
}
}  // namespace

std::shared_ptr<SalesSimpleWindowModel> SalesSimpleWindowController::createModel() {
    return std::make_shared<SalesSimpleWindowModel>();
}

std::shared_ptr<AnimatedWindowView> SalesSimpleWindowController::createView() {
    return std::make_shared<SalesSimpleWindowView>();
}

// Null until `initClass` has set `mView`, so callers test the result.
std::shared_ptr<AnimatedWindowView> SalesSimpleWindowController::windowView() const {
    return std::dynamic_pointer_cast<AnimatedWindowView>(mView);
}

std::shared_ptr<SalesSimpleWindowModel> SalesSimpleWindowController::windowModel() const {
    return std::dynamic_pointer_cast<SalesSimpleWindowModel>(mModel);
}

// Returns a reference, so the case without a model needs a static empty pointer to refer to.
const std::shared_ptr<BaseSale>& SalesSimpleWindowController::sale() const {
    static const std::shared_ptr<BaseSale> none;
    const auto model = windowModel();
    return model ? model->sale() : none;
}

// The pointer form of `any_cast` gives null for other data instead of throwing; the window then
// opens with no sale and no shrink target. The model is filled before the view receives it,
// because a view may read from it, as the timed one reads `leftTime`. `setupEvents` needs `mView`
// to be set.
void SalesSimpleWindowController::initClass(const std::any& obj) {
    const auto* data = std::any_cast<SaleWindowData>(&obj);
    if (data) animatePoint_ = data->animate_point;
    auto view = createView();
    auto model = createModel();
    mView = view;
    mModel = model;
    model->initClass(view, obj);
    if (data) model->sale(data->sale);
    view->initClass(obj, model);
    setupEvents();
    ProtoPopupController::initClass(obj);
    model->loaded();
}

void SalesSimpleWindowController::setupEvents() {
    const auto view = windowView();
    if (!view) return;
    // The controller owns the view and the view keeps these listeners, so a strong capture would
    // form a cycle.
    const auto weak = weakAs<SalesSimpleWindowController>();
    closeListener_ = view->addEventListener(AnimatedWindowView::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onClose();
    });
    buyListener_ = view->addEventListener(AnimatedWindowView::BUY, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onBuy();
    });
}

void SalesSimpleWindowController::removeEvents() {
    if (mView) {
        if (closeListener_) mView->removeEventListener(closeListener_);
        if (buyListener_) mView->removeEventListener(buyListener_);
    }
    // An id of 0 means no listener, so a repeated call removes nothing.
    closeListener_ = buyListener_ = 0;
}

void SalesSimpleWindowController::onClose() {
    if (closing_) return;
    sendSaleEvent(sale(), SaleEvents::CLOSE_WINDOW);
    close();
}

void SalesSimpleWindowController::onBuy() {
    const auto view = windowView();
    if (closing_ || buying_ || !view) return;
    view->isEnableBuyAction(false);
    // A copy of the pointer, which keeps the sale alive to the end of this method.
    const auto bought = sale();
    sendSaleEvent(bought, SaleEvents::BUY_SALE);
    if (!bought || !bought->store_package()) {
        // Nothing to pay for: BUY comes back.
        DebugTrace::write("sale window: the sale has no package");
        view->isEnableBuyAction(true);
        return;
    }
    // Set before the payment starts, so that an outcome delivered inside `makePayment` still ends
    // with the flag cleared.
    buying_ = true;
    auto responder = std::make_shared<BuySaleResponder>();
    const auto weak = weakAs<SalesSimpleWindowController>();
    // Held weakly: the purchase may end after the window has gone; its goods are granted anyway.
    responder->onFinishPayment([weak](const PaymentOutcome& outcome) {
        if (auto self = weak.lock(); self && !self->disposed()) self->paymentFinished(outcome);
    });
    DebugTrace::write("sale window: payment of sale " + std::to_string(bought->id()));
    PaymentsProcessor::getInstance().makePayment(bought->store_package(), responder);
}

// The flag is cleared even when the window is already closing. A deferred purchase counts as not
// granted here: the window stays open and BUY is requested again, which the timed view still
// refuses at 0 seconds.
void SalesSimpleWindowController::paymentFinished(const PaymentOutcome& outcome) {
    buying_ = false;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    DebugTrace::write(std::string("sale window: purchase ended, ") +
                      (outcome.result ? "granted" : outcome.deferred ? "on hold" : "not granted") + ", silver " +
                      std::to_string(resources ? resources->silver() : 0));
    if (closing_) return;
    if (outcome.result) {
        close();
        return;
    }
    if (const auto view = windowView()) view->isEnableBuyAction(true);
}

void SalesSimpleWindowController::close() {
    if (closing_ || disposed()) return;
    closing_ = true;
    if (const auto view = windowView()) view->isEnableBuyAction(false);
    // Holds the controller while the manager, or `dispose` below, lets go of it.
    auto self = selfAs<SalesSimpleWindowController>();
    const auto weak = weakAs<SalesSimpleWindowController>();
    // Does not test `disposed()`, because without a manager it runs after `dispose()`.
    auto announce = [weak] {
        if (auto gone = weak.lock()) gone->dispatchEventWith(CLOSE);
    };
    const auto manager = popupManager();
    if (!manager) {
        dispose();
        announce();
        return;
    }
    manager->RemoveWindowByController(self, [weak, announce](std::function<void()> done) {
        auto window = weak.lock();
        if (!window || window->disposed()) return;
        window->shrink([done, announce] {
            done();
            announce();
        });
    });
}

// Without a view or a director nothing can be animated, so `done` runs at once and the removal
// still goes ahead.
void SalesSimpleWindowController::shrink(std::function<void()> done) {
    auto* director = pd::Director::current();
    if (!mView || !director) {
        done();
        return;
    }
    // With no `animatePoint_` the window shrinks towards its own top-left corner. The view's
    // position is relative to its parent, so the stage point is converted: with an unscaled parent
    // at (100, 50), stage (400, 300) becomes (300, 250).
    pd::Point target{mView->x(), mView->y()};
    if (animatePoint_) {
        if (const auto* parent = mView->parent()) target = parent->globalToLocal(*animatePoint_);
        else target = *animatePoint_;
    }
    auto tween = std::make_shared<pd::Tween>(mView, CLOSE_FRAMES);
    tween->inFrames(true).moveTo(target.x, target.y).scaleTo(0);
    tween->onComplete(std::move(done));
    director->juggler().add(tween);
}

void SalesSimpleWindowController::dispose() {
    if (disposed()) return;
    // A running shrink is taken off the juggler first, so that it no longer moves a disposed view.
    if (mView)
        if (auto* director = pd::Director::current()) director->juggler().removeTweens(mView);
    removeEvents();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
