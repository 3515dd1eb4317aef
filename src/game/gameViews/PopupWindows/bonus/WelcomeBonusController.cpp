/*
 * Runs a start-bonus window from its preview to the collected bonus. The view's two button events
 * lead either straight to crediting or through a purchase first, and both ways end in the model's
 * AddBonus and hide. Timer, button and payment callbacks hold the controller weakly and check
 * disposed(), so one that comes late does nothing. Subclasses swap the view and model through
 * getView and getModel.
 */
#include "gameViews/PopupWindows/bonus/WelcomeBonusController.h"

#include "gameViews/PopupWindows/bonus/BonusEvent.h"
#include "gameViews/PopupWindows/bonus/WelcomeBonusModel.h"
#include "gameViews/PopupWindows/bonus/view/WelcomeBonusView.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/WelcomeDailyBonus.h"
#include "utils/globals/BonusVO.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/responders/BuyX5Responder.h"

namespace zelvo {

namespace {
// Reports the total passed in and credits nothing itself.
void sendCollected(std::int32_t total) {
    WelcomeDailyBonus event;
    event.setCollected(total);
    event.setAction(WelcomeDailyBonus::COLLECT);
    event.exec();
}
}  // namespace

std::shared_ptr<WelcomeBonusView> WelcomeBonusController::getView() { return std::make_shared<WelcomeBonusView>(); }

std::shared_ptr<WelcomeBonusModel> WelcomeBonusController::getModel() { return std::make_shared<WelcomeBonusModel>(); }

std::shared_ptr<WelcomeBonusView> WelcomeBonusController::bonusView() const {
    return std::static_pointer_cast<WelcomeBonusView>(mView);
}

std::shared_ptr<WelcomeBonusModel> WelcomeBonusController::bonusModel() const {
    return std::static_pointer_cast<WelcomeBonusModel>(mModel);
}

void WelcomeBonusController::initClass(const std::any& data) {
    // The hooks are called once, and the typed locals spare the casts that bonusView and
    // bonusModel need later.
    auto view = getView();
    auto model = getModel();
    mView = view;
    mModel = model;
    // std::any remembers the exact type put in, so the record is cast to a BonusVO pointer before
    // it is wrapped. This call is also the one that makes the model read and keep its record.
    view->initClass(std::any(std::static_pointer_cast<BonusVO>(model->getViewData())));
    model->initClass(view);
    // The listeners are in place before the base set-up runs, so no button event from then on is
    // missed.
    initViewActions();
    ProtoPopupController::initClass(data);
    model->loaded();
    view->playHoroscopePreview();
    auto weak = weakAs<WelcomeBonusController>();
    // The handle is a member so that dispose can cancel the timer and previewing() can ask whether
    // it is pending.
    previewTimer_ = platform::core::TimeoutHandle(PREVIEW_MS, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->previewEnded();
    });
}

void WelcomeBonusController::initViewActions() {
    auto weak = weakAs<WelcomeBonusController>();
    collectListener_ = mView->addEventListener(BonusEvent::COLLECT_CLICK, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onCollect();
    });
    x5Listener_ = mView->addEventListener(BonusEvent::X5_CLICK, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onX5();
    });
}

void WelcomeBonusController::previewEnded() {
    previewTimer_.cancel();
    if (auto view = bonusView()) view->stopPlayingHoroscope();
}

void WelcomeBonusController::onCollect() {
    // Closing may drop the last outside reference to this controller, so a strong one is held
    // until the method returns.
    auto keep = selfAs<WelcomeBonusController>();
    auto model = bonusModel();
    if (!model) return;
    // Credit comes before hide, while the model still has its record and the window is still up.
    model->AddBonus();
    sendCollected(model->record() ? model->record()->total() : 0);
    model->hide();
}

void WelcomeBonusController::onX5() {
    auto model = bonusModel();
    const auto record = model ? model->record() : nullptr;
    const auto package = record ? record->x5_package() : nullptr;
    // The count is written to the first item below, so the package, its list and that item must
    // all exist.
    if (!package || package->items().empty() || !package->items().front()) {
        DebugTrace::write("bonus window: the x5 offer has no item, nothing to buy");
        return;
    }
    auto responder = std::make_shared<BuyX5Responder>();
    responder->x5Value(record->x5_button_value());
    auto weak = weakAs<WelcomeBonusController>();
    // The payment can outlast the window, so the responder must not keep the controller alive.
    responder->onFinishPayment([weak](const PaymentOutcome& outcome) {
        // A window gone meanwhile (Collect while the purchase ran) takes nothing more.
        if (auto self = weak.lock(); self && !self->disposed()) self->paymentFinished(outcome);
    });
    package->items().front()->count(record->x5_button_value());
    PaymentsProcessor::getInstance().makePayment(package, responder);
    // This reports that the purchase was started; its outcome arrives separately in
    // paymentFinished.
    WelcomeDailyBonus event;
    event.setAction(WelcomeDailyBonus::X5);
    event.exec();
}

void WelcomeBonusController::paymentFinished(const PaymentOutcome& outcome) {
    auto keep = selfAs<WelcomeBonusController>();
    // After a failed payment the window stays open with nothing credited, and the x5 button is
    // enabled again for another try.
    if (!outcome.result) {
        if (auto view = bonusView()) view->EnableX5();
        return;
    }
    auto model = bonusModel();
    if (!model) return;
    sendCollected(model->record() ? model->record()->total() : 0);
    // If Collect has already credited the bonus, AddBonus returns at once, so the two paths cannot
    // add it twice.
    model->AddBonus();
    model->hide();
}

void WelcomeBonusController::dispose() {
    // A second call stops here, before it touches the listeners or the base class again.
    if (disposed()) return;
    previewTimer_.cancel();
    if (mView) {
        // The listeners come off while mView is still set, ahead of the base class's dispose.
        mView->removeEventListener(collectListener_);
        mView->removeEventListener(x5Listener_);
    }
    collectListener_ = 0;
    x5Listener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
