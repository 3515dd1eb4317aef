/*
 * Turns the end of a spins purchase into a new spin count for the player and one outcome for the
 * caller. The three callbacks all end in finish, where the caller's callback runs. A granted
 * purchase changes the count first, then refreshes the views, and reports last, so the views and
 * the caller both come after the change.
 */
#include "utils/payments/BuySpinResponder.h"

#include <algorithm>
#include <limits>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/footer/Footer.h"
#include "utils/DebugTrace.h"
#include "utils/globals/StorePackage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"
#include "utils/payments/IPaymentProcessor.h"

namespace zelvo {

namespace pj = platform::json;

void BuySpinResponder::onSuccess(const pj::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) {
    // A verification answer that is no record, or whose status is missing or "fail", refuses.
    const pj::Json* status = result.is_object() ? pj::find(result, "status") : nullptr;
    // Once a status is there, only the text "fail" refuses: "success" goes on, and so does a
    // status that is not text, such as 0.
    if (!status || status->is_null() || (status->is_string() && status->get<std::string>() == "fail")) {
        finish(PaymentOutcome::failed());
        return;
    }
    const auto package = processor ? processor->storePackage() : nullptr;
    if (package && !package->items().empty() && package->items().front()) {
        auto& user = MainServerVars::user();
        // Summed in 64 bits and then clamped, so 2147483640 spins plus a count of 10 end at
        // 2147483647 instead of overflowing.
        const std::int64_t spins = static_cast<std::int64_t>(user.spins()) + package->items().front()->count();
        user.spins(static_cast<std::int32_t>(std::clamp<std::int64_t>(spins, std::numeric_limits<std::int32_t>::min(),
                                                                       std::numeric_limits<std::int32_t>::max())));
    } else {
        DebugTrace::write("BuySpinResponder: the bought package has no items");
    }
    // Without a game screen the new count stands and the outcome is still reported; only the
    // refresh and the window are left out.
    if (auto screen = GameMain::main()) {
        if (auto model = screen->model()) model->checkCloud();
        if (auto footer = screen->footer()) footer->updateSpinsInButtons();
        if (auto popups = screen->popupWindows()) popups->createPopub(PopupWindowsController::BUY_SPINS_CONGRATULATION, package);
    }
    finish(PaymentOutcome::granted());
}

void BuySpinResponder::onFail(const pj::Json&, const std::shared_ptr<IPaymentProcessor>&) { finish(PaymentOutcome::failed()); }

void BuySpinResponder::onDeferred(const pj::Json&, const std::shared_ptr<IPaymentProcessor>&) { finish(PaymentOutcome::onHold()); }

void BuySpinResponder::finish(const PaymentOutcome& outcome) {
    if (onFinishPayment_) onFinishPayment_(outcome);
}

}  // namespace zelvo
