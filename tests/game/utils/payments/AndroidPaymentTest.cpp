// The Android road on the virtual clock: every row of its fault matrix, the owned item verified
// before it is consumed, and the purchase record as it is logged and sent.
#include <gtest/gtest.h>

#include "utils/connections/Log.h"
#include "game/utils/payments/PaymentFixture.h"
#include "utils/payments/AndroidPayment.h"
#include "utils/payments/PaymentsProcessor.h"

namespace zelvo {
namespace {

using platform::device::AndroidBilling;
using test::PaymentFixture;

// Runs purchases on an Android device with a scripted store and server replies. The tests buy
// through PaymentsProcessor instead of building an AndroidPayment, so the choice of the road is
// exercised too. The processor that buy() returns may be dropped: some tests below do so and the
// payment still runs to its answer.
class AndroidPaymentTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        device("android");
    }
    AndroidBilling& billing() { return *app->androidBilling(); }
    std::shared_ptr<IPaymentProcessor> buy(const std::shared_ptr<StorePackage>& p,
                                           const std::shared_ptr<test::RecordingResponder>& r) {
        return PaymentsProcessor::getInstance().makePayment(p, r);
    }
    // A purchase of the item paid and never consumed, as a run cut off in mid-purchase leaves it.
    Json ownedPurchase(const std::string& item) {
        Json record;
        // The listener writes into a local by reference, so it has to be gone before the function
        // returns. This helper is called ahead of buy(): with no processor listening yet, the
        // purchase is neither verified nor consumed and the item stays owned.
        billing().addEventListener(AndroidBilling::PURCHASE_SUCCEEDED, [&](platform::core::Event& e) {
            record = (*e.dataAs<Json>())["purchases"][0];
        });
        billing().purchase(item);
        settle(1);
        billing().removeEventListeners(AndroidBilling::PURCHASE_SUCCEEDED);
        return record;
    }
};

TEST_F(AndroidPaymentTest, EachBillingOutcomeAndServerAnswerEndsAsItsRowSays) {
    struct Row {
        const char* name;
        int package;       // 0 none, 1 without product id, 2 "p"
        Json script;       // the product's purchase script
        bool owned;        // "p" is owned before the press
        Json consume;      // the consume script
        Reply server;
        std::vector<std::string> calls;
        Json last;  // null: the billing's failure event
        std::vector<std::string> logs;
        bool window;
        std::size_t ownedAfter;
        std::size_t verifications;
    };
    const Json failure7{{"error", 7}, {"message", "Couldn't connect to server"}};
    const Json consumeFails{{"outcome", "failed"}};
    // A failed verification leaves the item owned (ownedAfter 1). A refusal is still an answer, so
    // the responder hears success with status fail and the item is consumed. For a purchase just
    // paid, a missing data key is a failure, while null data is handed on as success without the
    // item being consumed. An owned purchase being recovered needs an object: null ends it with
    // fail.
    const std::vector<Row> rows = {
        {"no package", 0, {}, false, {}, {}, {"fail"}, {{"error_code", 1}}, {"Cannot set store package"}, true, 0, 0},
        {"no product id", 1, {}, false, {}, {}, {"fail"}, {{"error_code", 1}}, {"Cannot set product store id"}, true, 0, 0},
        {"failed, not owned", 2, {{"outcome", "failed"}}, false, {}, {}, {"fail"}, nullptr, {}, false, 0, 0},
        {"failed, owned: verified, consumed, bought again", 2, {}, true, {}, {}, {"success"}, {{"status", "success"}},
         {"record p8", "record p8"}, false, 0, 2},
        {"failed, owned, its verification fails", 2, {}, true, {}, {Reply::Transport}, {"fail"}, {{"result", failure7}},
         {"record p8", "Payment verification failed"}, true, 1, 1},
        {"failed, owned, answered without an object", 2, {}, true, {}, body(R"({"data": null})"), {"fail"},
         {{"result", {{"data", nullptr}}}}, {"record p8", "Payment verification failed"}, true, 1, 1},
        {"paid", 2, {}, false, {}, {}, {"success"}, {{"status", "success"}}, {"record p8"}, false, 0, 1},
        {"paid, refused", 2, {}, false, {}, body(R"({"data": {"status": "fail"}})"), {"success"}, {{"status", "fail"}},
         {"record p8"}, false, 0, 1},
        {"transport failure", 2, {}, false, {}, {Reply::Transport}, {"fail"}, {{"result", failure7}},
         {"record p8", "Payment verification failed"}, true, 1, 1},
        {"status 500", 2, {}, false, {}, {Reply::Status500}, {"fail"}, {{"result", {{"error", 500}, {"message", 500}}}},
         {"record p8", "Payment verification failed"}, true, 1, 1},
        {"no data", 2, {}, false, {}, body(R"({"status": "ok"})"), {"fail"}, {{"result", {{"status", "ok"}}}},
         {"record p8", "Payment verification failed"}, true, 1, 1},
        {"null data", 2, {}, false, {}, body(R"({"data": null})"), {"success"}, Json(), {"record p8"}, false, 1, 1},
        {"the final consume fails", 2, {}, false, consumeFails, {}, {"success"}, {{"status", "success"}}, {"record p8"}, false, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        rt.advance(Log::SAME_MESSAGE_INTERVAL_MS);  // each row's records go out: one message's once a minute
        // gtest has already run SetUp for this test and runs TearDown after it, so closing first
        // and opening again keeps the pairs matched and starts each row afresh.
        TearDown();
        SetUp();
        Json owned;
        // Made before the scripts are set, so it goes through on the store's defaults. The later
        // buy() then fails because "p" is already owned, without a script saying so.
        if (row.owned) owned = ownedPurchase("p");
        billing().script("p", row.script.is_null() ? Json::object() : row.script);
        billing().consumeScript(row.consume.is_null() ? Json::object() : row.consume);
        auto r = responder();
        std::shared_ptr<StorePackage> p = row.package == 0 ? nullptr : package(row.package == 1 ? "" : "p");
        auto processor = buy(p, r);
        // Recovering an owned item takes two requests in turn: the first answer lets the old
        // purchase be consumed and "p" bought again, which sends the second. Both get the row's
        // reply.
        replyAll("payments/google-transaction", row.server);

        EXPECT_EQ(r->kinds(), row.calls);
        ASSERT_FALSE(r->calls.empty());
        const auto& last = r->calls.back();
        // Null stands for the store's event just when the row ends in fail. The row with null data
        // ends in success, so there null is the expected result itself and is compared below.
        if (row.last.is_null() && row.calls.back() == "fail") {
            EXPECT_EQ(last.result["itemId"], "p");
            EXPECT_TRUE(last.result.contains("code"));
        } else {
            EXPECT_EQ(last.result, row.last) << last.result.dump();
        }
        // On a failure the responder hears first; only the purchase record may go before it.
        if (row.calls.back() == "fail") {
            EXPECT_FALSE(last.windowBefore);
            // A failing row with a window has one log that follows the responder, so it is taken
            // off: after a transport failure 2 - 1 leaves the purchase record, and with no package
            // 1 - 1 leaves none.
            EXPECT_EQ(last.logsBefore, row.logs.empty() ? 0u : row.logs.size() - (row.window ? 1 : 0));
        }
        EXPECT_EQ(logErrors(), row.logs);
        ASSERT_EQ(errorWindow() != nullptr, row.window);
        EXPECT_EQ(billing().pendingInventory().size(), row.ownedAfter);
        const auto sent = requestsTo("payments/google-transaction");
        EXPECT_EQ(sent.size(), row.verifications);
        if (row.owned && !sent.empty()) {
            // The owned purchase goes first, with its own record; the new one has another token.
            EXPECT_EQ(form(sent[0])["purchaseToken"], owned["purchaseToken"]);
            if (sent.size() > 1) {
                EXPECT_NE(form(sent[1])["purchaseToken"], owned["purchaseToken"]);
            }
        }
    }
}

TEST_F(AndroidPaymentTest, TheRecordIsSentWithItsFiveFieldsAndLoggedWithoutItsToken) {
    auto r = responder();
    buy(package("p"), r);
    // The verification gets no reply here, so the purchase is not consumed yet and can be read
    // from the inventory to compare with what was sent.
    settle();
    const auto sent = requestsTo("payments/google-transaction");
    ASSERT_EQ(sent.size(), 1u);
    const Json purchase = billing().pendingInventory()[0];
    const Json f = form(sent[0]);
    EXPECT_EQ(f["jsonData"], purchase["json"]);
    EXPECT_EQ(f["itemId"], "p");
    EXPECT_EQ(f["purchaseToken"], purchase["purchaseToken"]);
    EXPECT_EQ(f["purchaseTime"], platform::json::toText(purchase["purchaseTime"]));
    EXPECT_EQ(f["orderId"], purchase["orderId"]);
    // The record went to the log before the request, priority 8, with its token hidden.
    const auto logs = logsSent();
    ASSERT_EQ(logs.size(), 1u);
    // requestsTo gives positions in the order of sending, so a smaller number is an earlier
    // request.
    EXPECT_LT(requestsTo("logs")[0], sent[0]);
    EXPECT_EQ(logs[0]["type"], "GOOGLE_PAYMENT");
    EXPECT_EQ(logs[0]["priority"], "8");
    // Joins the raw form field and the parsed record, so the search finds a token left in either.
    const std::string logged = fake->request(requestsTo("logs")[0]).form.back().second + logs[0].dump();
    EXPECT_EQ(logged.find(purchase["purchaseToken"].get<std::string>()), std::string::npos);
    EXPECT_EQ(logs[0]["message"]["orderId"], purchase["orderId"]);
    EXPECT_EQ(logs[0]["message"]["purchaseToken"], "***");
}

TEST_F(AndroidPaymentTest, AnotherProductsEventsAndALaterPurchaseLeaveAnEndedProcessorAlone) {
    auto first = responder();
    buy(package("p"), first);
    auto other = responder();
    buy(package("q"), other);
    replyAll("payments/google-transaction", {});
    EXPECT_EQ(first->kinds(), (std::vector<std::string>{"success"}));
    EXPECT_EQ(other->kinds(), (std::vector<std::string>{"success"}));
    EXPECT_EQ(requestsTo("payments/google-transaction").size(), 2u);
    // Foreign and repeated events after the end reach no one.
    billing().inject(AndroidBilling::PURCHASE_FAILED, Json{{"itemId", "p"}, {"code", 6}});
    billing().inject(AndroidBilling::CONSUME_SUCCEEDED, Json{{"itemId", "p"}});
    // This purchase raises real events for the same item id. If the first processor still listened
    // after its end, it could take them for its own and its responder would hear a second success.
    auto again = responder();
    buy(package("p"), again);
    replyAll("payments/google-transaction", {});
    EXPECT_EQ(first->kinds(), (std::vector<std::string>{"success"}));
    EXPECT_EQ(again->kinds(), (std::vector<std::string>{"success"}));
    EXPECT_TRUE(billing().pendingInventory().empty());
}

}  // namespace
}  // namespace zelvo
