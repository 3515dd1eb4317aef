// The recovery of unfinished purchases on the virtual clock: what a run cut off in mid-purchase
// left in the stores' state files is verified once after the login, finished after a `data`
// object, and left alone while a processor holds it.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/utils/payments/PaymentFixture.h"
#include "platform/device/AndroidBilling.h"
#include "platform/device/IosStore.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/PaymentsRecovery.h"

namespace zelvo {
namespace {

using platform::device::AndroidBilling;
using platform::device::DeviceSettings;
using platform::device::IosStore;
using test::PaymentFixture;

class PaymentsRecoveryTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        std::remove(stateFile.c_str());
    }
    void TearDown() override {
        PaymentFixture::TearDown();
        std::remove(stateFile.c_str());
    }
    Json storeSettings(const char* section, Json extra = Json::object()) const {
        Json s{{"stateFile", stateFile}};
        for (const auto& [k, v] : extra.items()) s[k] = v;
        return Json{{section, s}};
    }
    // An earlier run's purchase, paid and never finished: its id.
    std::string earlierIosPurchase(const std::string& product, Json script = Json::object()) {
        IosStore store{DeviceSettings(storeSettings("iosStore"))};
        store.script(product, std::move(script));
        const std::string id = store.purchase(product);
        rt.advance(1);
        return id;
    }
    std::string earlierAndroidPurchase(const std::string& item) {
        AndroidBilling billing{DeviceSettings(storeSettings("androidBilling"))};
        billing.purchase(item);
        rt.advance(1);
        return billing.pendingInventory()[0]["purchaseToken"];
    }
    PaymentsRecovery& recovery() { return *app->paymentsRecovery(); }

    const std::string stateFile = ::testing::TempDir() + "zelvo-recovery-state.json";
};

TEST_F(PaymentsRecoveryTest, AnUnfinishedIosTransactionIsVerifiedOnceAfterTheLoginAndFinished) {
    const std::string id = earlierIosPurchase("p");
    device("iphone", storeSettings("iosStore"));
    ASSERT_EQ(app->iosStore()->pendingTransactions().size(), 1u);
    EXPECT_EQ(app->iosStore()->pendingTransactions()[0]["transactionId"], id);
    settle();
    EXPECT_TRUE(requestsTo("payments/apple-transaction").empty());  // not before a login

    // A failed verification is logged and keeps the transaction for the next login.
    recovery().afterLogin();
    replyAll("payments/apple-transaction", {Reply::Transport});
    EXPECT_EQ(logErrors(), (std::vector<std::string>{"Payment verification failed"}));
    EXPECT_EQ(app->iosStore()->pendingTransactions().size(), 1u);

    recovery().afterLogin();
    replyAll("payments/apple-transaction", {});
    const auto sent = requestsTo("payments/apple-transaction");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(form(sent[1])["receipt_data"], form(sent[0])["receipt_data"]);
    EXPECT_TRUE(app->iosStore()->pendingTransactions().empty());
    // Nothing again at a later login; never a window.
    recovery().afterLogin();
    settle();
    EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 2u);
    EXPECT_EQ(errorWindow(), nullptr);
    EXPECT_EQ(recovery().verificationsSent(), 2);
}

TEST_F(PaymentsRecoveryTest, ATransactionAProcessorHoldsIsLeftToIt) {
    device("iphone", storeSettings("iosStore"));
    recovery().afterLogin();
    auto r = responder();
    PaymentsProcessor::getInstance().makePayment(package("p"), r);
    settle();
    ASSERT_EQ(requestsTo("payments/apple-transaction").size(), 1u);  // the processor's, held
    recovery().afterLogin();
    settle();
    EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
    replyAll("payments/apple-transaction", {});
    EXPECT_EQ(r->kinds(), (std::vector<std::string>{"success"}));
    recovery().afterLogin();
    settle();
    EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
    EXPECT_EQ(recovery().verificationsSent(), 0);
}

TEST_F(PaymentsRecoveryTest, APurchaseDeferredInAnEarlierRunAndApprovedNowIsVerifiedAndFinished) {
    const std::string id = earlierIosPurchase("p", Json{{"outcome", "deferred"}});
    device("iphone", storeSettings("iosStore"));
    ASSERT_TRUE(app->iosStore()->deferredTransactions().contains(id));
    recovery().afterLogin();
    settle();
    EXPECT_TRUE(requestsTo("payments/apple-transaction").empty());  // nothing paid yet
    ASSERT_TRUE(app->iosStore()->approveDeferred(id));
    replyAll("payments/apple-transaction", {});
    EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
    EXPECT_TRUE(app->iosStore()->pendingTransactions().empty());
    // A stray success event of no pending transaction is not verified.
    app->iosStore()->inject(IosStore::PURCHASE_SUCCEEDED, Json{{"productId", "p"}, {"transactionId", "ios-77"}});
    settle();
    EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
}

TEST_F(PaymentsRecoveryTest, AnOwnedAndroidPurchaseIsVerifiedWithItsRecordThenConsumed) {
    const std::string token = earlierAndroidPurchase("p");
    // The service comes up after the login: the recovery waits for it.
    device("android", storeSettings("androidBilling", Json{{"start", {{"delayMs", 500}}}}));
    recovery().afterLogin();
    settle();
    EXPECT_TRUE(requestsTo("payments/google-transaction").empty());
    rt.advance(500);
    replyAll("payments/google-transaction", body(R"({"data": null})"));
    ASSERT_EQ(requestsTo("payments/google-transaction").size(), 1u);
    EXPECT_EQ(form(requestsTo("payments/google-transaction")[0])["purchaseToken"], token);
    // Answered without an object: kept, and not taken again in this run.
    EXPECT_EQ(app->androidBilling()->pendingInventory().size(), 1u);
    recovery().afterLogin();
    settle();
    EXPECT_EQ(requestsTo("payments/google-transaction").size(), 1u);
    EXPECT_TRUE(logsSent().empty());

    // The next run verifies it again and consumes it after a data object; then nothing is left.
    PaymentFixture::TearDown();
    PaymentFixture::SetUp();
    device("android", storeSettings("androidBilling"));
    recovery().afterLogin();
    replyAll("payments/google-transaction", {});
    EXPECT_EQ(requestsTo("payments/google-transaction").size(), 1u);
    EXPECT_TRUE(app->androidBilling()->pendingInventory().empty());
    recovery().afterLogin();
    settle();
    EXPECT_EQ(requestsTo("payments/google-transaction").size(), 1u);
    EXPECT_EQ(errorWindow(), nullptr);
}

}  // namespace
}  // namespace zelvo
