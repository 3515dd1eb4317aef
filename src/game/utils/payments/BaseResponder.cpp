/*
 * Turns the end of a payment into a PaymentOutcome for the callback. A success passes refuses(),
 * then verified() grants the package, opens the popup and reports; failures and deferrals go
 * straight to report(). processor_ carries the package between these steps: it is set just before
 * verified() and cleared in report(), so whatever needs package() must run before the report.
 */
#include "utils/payments/BaseResponder.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/footer/Footer.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/PaymentStatusEnums.h"

namespace zelvo {

namespace pj = platform::json;

// {} and {"status": null} are refused like a FAIL status; another status value is accepted,
// whatever else the result holds.
bool BaseResponder::refuses(const pj::Json& result) {
    if (!result.is_object()) return true;
    const auto* status = pj::find(result, "status");
    return !status || status->is_null() || pj::toText(*status) == PaymentStatusEnums::FAIL;
}

void BaseResponder::onSuccess(const pj::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) {
    if (refuses(result)) {
        report(PaymentOutcome::failed());
        return;
    }
    processor_ = processor;
    verified();
}

void BaseResponder::onFail(const pj::Json&, const std::shared_ptr<IPaymentProcessor>&) { report(PaymentOutcome::failed()); }

void BaseResponder::onDeferred(const pj::Json&, const std::shared_ptr<IPaymentProcessor>&) {
    report(PaymentOutcome::onHold());
}

void BaseResponder::verified() {
    const auto bought = package();
    // Without items just the grant is skipped: the popup is still asked for and the outcome is
    // still granted.
    if (bought && firstItem(*bought))
        grant(*bought);
    else
        trace("a package without items: nothing granted on the client");
    openCongratulation();
    report(PaymentOutcome::granted());
}

void BaseResponder::openCongratulation() {
    const auto main = GameMain::main();
    // A missing main view or popup controller skips the popup; verified() reports the grant all
    // the same.
    const auto popups = main ? main->popupWindows() : nullptr;
    if (popups) popups->createPopub(popupKind(), package());
}

void BaseResponder::report(const PaymentOutcome& outcome) {
    // The callback may drop the last holder of this responder: keep it for the call.
    auto keep = weak_from_this().lock();
    // A copy, so the running function survives if the callback replaces or clears
    // onFinishPayment_.
    const OnFinishPayment callback = onFinishPayment_;
    processor_.reset();
    if (callback) callback(outcome);
}

std::shared_ptr<StorePackage> BaseResponder::package() const { return processor_ ? processor_->storePackage() : nullptr; }

std::shared_ptr<StoreItem> BaseResponder::firstItem(const StorePackage& package) {
    return package.items().empty() ? nullptr : package.items().front();
}

void BaseResponder::addSilver(std::int32_t amount) {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    // Adds to the player's present amount, so 500 and 200 give 700; without a player or resources
    // nothing changes. The model is told separately, by countSilverUp().
    if (const auto resources = player ? player->resources() : nullptr) resources->silver(resources->silver() + amount);
}

void BaseResponder::countSilverUp() {
    const auto main = GameMain::main();
    if (main && main->model()) main->model()->changeSilver();
}

void BaseResponder::updateSpinsInButtons() {
    const auto main = GameMain::main();
    if (main && main->footer()) main->footer()->updateSpinsInButtons();
}

void BaseResponder::trace(const std::string& line) const { DebugTrace::write(std::string(name()) + ": " + line); }

}  // namespace zelvo
