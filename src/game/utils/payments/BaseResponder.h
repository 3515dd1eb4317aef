#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentOutcome.h"

namespace zelvo {

class PopupKind;
class StoreItem;
class StorePackage;

// The base of the responders that grant what was bought: an event dispatcher naming the event
// "complete" (which nothing dispatches), and the shape the five share. A verified purchase whose
// answer refuses it (a `result` that is no object, a `status` missing, null or "fail") grants
// nothing, opens nothing and reports the failure; any other status grants on the client, opens
// the member's congratulation with the package and reports success. A failure reports failure and
// a deferral the on-hold outcome, neither granting nor opening anything. A responder serves one
// purchase.
class BaseResponder : public platform::core::EventDispatcher, public IPaymentResponder {
public:
    static constexpr const char* COMPLETE = "complete";
    using OnFinishPayment = std::function<void(const PaymentOutcome&)>;

    const OnFinishPayment& onFinishPayment() const { return onFinishPayment_; }
    void onFinishPayment(OnFinishPayment callback) { onFinishPayment_ = std::move(callback); }

    void onSuccess(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) override;
    void onFail(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) override;
    void onDeferred(const platform::json::Json& result, const std::shared_ptr<IPaymentProcessor>& processor) override;

    // Whether a verification's `result` refuses the purchase.
    static bool refuses(const platform::json::Json& result);

protected:
    // The member's grant of the package on the client (the package has at least one item).
    virtual void grant(const StorePackage& package) = 0;
    // The member's congratulation.
    virtual const PopupKind& popupKind() const = 0;
    // Called once the purchase is verified and not refused; the base grants, opens the
    // congratulation and reports success. A package without items grants nothing (every grant
    // reads the first item) and is written to the debug trace.
    virtual void verified();

    // Opens the member's congratulation with the purchase's package.
    void openCongratulation();
    // Hands the outcome to the caller (when it gave a callback) and lets the processor go.
    void report(const PaymentOutcome& outcome);

    // The bought package, or null; its first item, or null.
    std::shared_ptr<StorePackage> package() const;
    static std::shared_ptr<StoreItem> firstItem(const StorePackage& package);
    // Adds to the current player's silver.
    static void addSilver(std::int32_t amount);
    // Lets the profile panel count the shown silver up to the player's.
    static void countSilverUp();
    // Refreshes the free-spin counts of the footer's spin buttons.
    static void updateSpinsInButtons();
    // Writes a line to the debug trace, with the responder's name.
    void trace(const std::string& line) const;
    virtual const char* name() const = 0;

private:
    OnFinishPayment onFinishPayment_;
    std::shared_ptr<IPaymentProcessor> processor_;
};

}  // namespace zelvo
