#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"

namespace platform::device {
class AndroidBilling;
class IosStore;
}  // namespace platform::device

namespace zelvo {

// Finishes the store purchases that no processor finished: those a run left behind when it ended
// in mid-purchase, and those the store reports during the run with no processor waiting (a
// purchase put on hold in an earlier run and approved now). One for the run, made when start-up
// prepares billing.
//
// After each login (the requests need its access token) it verifies every unfinished paid
// purchase of the store once: the iOS receipt once for all its pending transactions, each Android
// purchase of the inventory with its own record. A `data` object finishes it (iOS: the
// transaction closed; Android: the item consumed); a failure is logged and the purchase stays
// for the next login. It skips what the payment layer holds (claimed, in verification, or
// answered in this run), and grants and opens nothing: the server has granted, and the shown
// balance follows the server's next balance.
class PaymentsRecovery {
public:
    PaymentsRecovery(platform::device::IosStore* iosStore, platform::device::AndroidBilling* androidBilling);
    ~PaymentsRecovery();
    PaymentsRecovery(const PaymentsRecovery&) = delete;
    PaymentsRecovery& operator=(const PaymentsRecovery&) = delete;

    // A player has logged in: the unfinished purchases are verified.
    void afterLogin();
    // The verifications sent so far (each iOS receipt or Android purchase counts once).
    int verificationsSent() const { return sent_; }

private:
    void verifyIosTransactions(std::vector<std::string> transactions);
    void onIosPurchase(const platform::json::Json& event);
    void loadAndroidInventory();
    void onAndroidInventory(const platform::json::Json& event);

    platform::device::IosStore* ios_;
    platform::device::AndroidBilling* android_;
    std::vector<platform::core::ListenerId> iosListeners_;
    std::vector<platform::core::ListenerId> androidListeners_;
    bool loggedIn_ = false;
    bool awaitingReady_ = false;
    bool awaitingInventory_ = false;
    int sent_ = 0;
    // Lets a verification answered after this object is gone be dropped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zelvo
