/*
 * Runs the balancing bonus window: the chakras are shown first, and their callback then reveals
 * Collect, the information block and, if the offer has items, a buy button. Collect sends the
 * close event and hands over to the model; close removes the window and tells GameModel that the
 * bonus is over. Buying sends its own event and starts a delayed payment that does not depend on
 * the window, whose button is enabled again when the outcome arrives.
 */
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBack.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusInfoBlock.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusModel.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusView.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingChakras.h"
#include "platform/canvas/Fonts.h"
#include "platform/core/Runtime.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkButtonWithTwoRows.h"
#include "ui/components/buttons/cButton.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/Facebook/events/BalancingBonusEvent.h"
#include "utils/Facebook/events/BankrotBonusEvent.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/globals/FreeSpinButton.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/MainServerVars.h"
#include "utils/payments/responders/BuySpinResponder.h"
#include "utils/payments/PaymentsProcessor.h"

namespace zelvo {

namespace {
// The first item has to be non-null too, because its description becomes the text of the buy
// button.
bool hasItems(const std::shared_ptr<StorePackage>& package) {
    return package && !package->items().empty() && package->items().front();
}
}  // namespace

// Stays set for the life of the window; dispose puts it back to false.
BalancingBonusController::BalancingBonusController() { KeyboardController::sWriteChat = true; }

BalancingBonusController::~BalancingBonusController() = default;

std::string BalancingBonusController::buyLabel(const std::string& description) {
    // The break follows the whole word that holds the first "spin" ("10 free spins" keeps its
    // "s"), in place of the blanks after it; a last word gets none.
    std::string label = description;
    const auto at = label.find("spin");
    if (at == std::string::npos) return label;
    const auto end = label.find(' ', at);
    if (end == std::string::npos) return label;
    const auto next = label.find_first_not_of(' ', end);
    if (next == std::string::npos) return label;
    // With "10 free spins now", at is 8, end is 13 and next is 14, which gives "10 free spins" and
    // "now" on two rows.
    return label.substr(0, end) + "\n" + label.substr(next);
}

void BalancingBonusController::initClass(const std::any& obj) {
    auto model = std::make_shared<BalancingBonusModel>();
    mView = std::make_shared<BalancingBonusView>();
    mModel = model;
    // The model and the view each receive the other, so both objects have to exist before either
    // initClass runs.
    mModel->initClass(mView, obj);
    mView->initClass(obj, mModel);

    auto back = std::make_shared<BalancingBack>();
    back->initClass();
    mView->addChild(back);

    chakras_ = std::make_shared<BalancingChakras>();
    chakras_->initClass();
    mView->addChild(chakras_);
    model->chakras(chakras_);
    auto weak = weakAs<BalancingBonusController>();
    // The window is held weakly here and in the button callbacks, so that a call arriving after it
    // has gone or been disposed does nothing.
    chakras_->showAll([weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->showButtons();
    });

    info_ = std::make_shared<BalancingBonusInfoBlock>();
    info_->initClass();
    info_->x(438);
    info_->y(500);
    info_->visible(false);
    mView->addChild(info_);

    collect_ = std::make_shared<cButton>();
    collect_->initClass(TextursForButtons::PopupsOkButton());
    collect_->text(COLLECT_LABEL);
    collect_->fontName(platform::canvas::Fonts::TITLE);
    collect_->fontSize(35);
    collect_->fontColor(InterfaceColors::goldButtonText());
    collect_->fontFilters(InterfaceColors::goldButtonFilters());
    collect_->fontWidth(200);
    collect_->fontY(15);
    collect_->x(453);
    collect_->y(580);
    collect_->visible(false);
    collect_->buttonClick([weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onCollect();
    });
    mView->addChild(collect_);

    // With no usable offer buy_ stays null, and Collect is then the one button; the methods below
    // test buy_ for that reason.
    std::shared_ptr<StorePackage> offer = MainServerVars::freeSpinButton();
    if (hasItems(offer)) {
        buy_ = std::make_shared<BigPinkButtonWithTwoRows>();
        buy_->label(buyLabel(offer->items().front()->description().value_or("")));
        // The size of the big gold buttons, so that it stands clear of Collect.
        buy_->width(BigGoldButton::WIDTH);
        buy_->height(BigGoldButton::HEIGHT);
        buy_->x(238);
        buy_->y(580);
        buy_->visible(false);
        buy_->addEventListener(BigPinkButtonWithTwoRows::TRIGGERED, [weak] {
            if (auto self = weak.lock(); self && !self->disposed()) self->onBuy();
        });
        mView->addChild(buy_);
    }

    ProtoPopupController::initClass(obj);
    mModel->loaded();
}

void BalancingBonusController::showButtons() {
    // Opens onCollect and onBuy, which ignore presses until the chakras' callback has come.
    waiting_ = true;
    if (collect_) collect_->visible(true);
    if (buy_) buy_->visible(true);
    if (info_) info_->visible(true);
    DebugTrace::write("balancing bonus: waiting for Collect");
}

// The balance bonus takes precedence when both values are non-zero. When both are zero no event is
// sent, yet the caller still goes on to collect or to pay.
void BalancingBonusController::sendEvent(const char* action) {
    if (MainServerVars::balance_bonus() != 0) {
        BalancingBonusEvent event;
        event.setAction(action);
        event.exec();
    } else if (MainServerVars::bankrupt_bonus() != 0) {
        BankrotBonusEvent event;
        event.setAction(action);
        event.exec();
    }
}

void BalancingBonusController::onCollect() {
    if (!waiting_ || closed_) return;
    sendEvent(BalancingBonusEvent::CLOSE);
    // Holds the window until the method returns, as the collecting may lead to its removal.
    auto keep = selfAs<BalancingBonusController>();
    if (auto model = std::dynamic_pointer_cast<BalancingBonusModel>(mModel)) model->collect();
    else close();
}

void BalancingBonusController::onBuy() {
    if (!waiting_ || closed_ || !buy_ || !buy_->isEnabled()) return;
    // Disabled until paymentFinished, so that a second press during the delay or the payment
    // cannot start another one.
    buy_->isEnabled(false);
    sendEvent(BalancingBonusEvent::BUY_FREE_SPINS);
    // The package is the offer as it stands now: a spin after Collect may replace the offer
    // before the payment starts, and the player pays for what the button showed.
    startPayment(MainServerVars::freeSpinButton(), weakAs<BalancingBonusController>());
}

void BalancingBonusController::startPayment(const std::shared_ptr<StorePackage>& package,
                                            std::weak_ptr<BalancingBonusController> window) {
    auto* runtime = platform::core::Runtime::current();
    if (!runtime) return;
    // Not tied to the window: the payment starts also when the window has gone meanwhile.
    runtime->setTimeout(PAYMENT_DELAY_MS, [package, window] {
        // The offer may be null or empty, and onBuy does not test it. The window is told of a
        // failure so that its button is enabled again.
        if (!hasItems(package)) {
            DebugTrace::write("balancing bonus: the spins offer has no items, no payment");
            if (auto self = window.lock(); self && !self->disposed()) self->paymentFinished(PaymentOutcome::failed());
            return;
        }
        auto responder = std::make_shared<BuySpinResponder>();
        responder->onFinishPayment([window](const PaymentOutcome& outcome) {
            if (auto self = window.lock(); self && !self->disposed()) self->paymentFinished(outcome);
        });
        DebugTrace::write("balancing bonus: payment of package " + std::to_string(package->id()));
        PaymentsProcessor::getInstance().makePayment(package, responder);
    });
}

// The outcome makes no difference to the window: after a success as after a failure the player may
// buy again.
void BalancingBonusController::paymentFinished(const PaymentOutcome& /*outcome*/) {
    if (buy_) buy_->isEnabled(true);
}

void BalancingBonusController::close() {
    if (closed_) return;
    // Set before the removal, so that a nested or repeated call returns at once and GameModel is
    // told once. The reference taken next keeps the object alive while the manager lets go of it.
    closed_ = true;
    auto keep = selfAs<BalancingBonusController>();
    removeFromManager();
    if (auto model = GameMain::main()->model()) model->bankruptBonusClose();
}

void BalancingBonusController::dispose() {
    // The steps below run once, however many owners call dispose.
    if (disposed()) return;
    // The view frees its buttons and blocks with itself; the ceremony's timer stops with the column.
    if (collect_) collect_->buttonClick(nullptr);
    if (buy_) buy_->removeEventListeners();
    chakras_.reset();
    collect_.reset();
    buy_.reset();
    info_.reset();
    // However the window goes (Collect, or a rebuild of the screen), the music comes back.
    BalancingBonusModel::liftSilence();
    KeyboardController::sWriteChat = false;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
