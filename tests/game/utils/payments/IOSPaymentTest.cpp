// The iOS road on the virtual clock: every row of its fault matrix, purchases in flight side by
// side, and repeated or foreign store events.
#include <gtest/gtest.h>

#include "utils/connections/Log.h"
#include "game/utils/payments/PaymentFixture.h"
#include "platform/core/Base64.h"
#include "utils/payments/IOSPayment.h"
#include "utils/payments/PaymentsProcessor.h"

namespace zelvo {
namespace {

using platform::device::IosStore;
using test::PaymentFixture;

// Runs purchases on an iPhone with a scripted store. buy() casts the processor to IOSPayment
// because the tests read its transactionId(), which ties a purchase to the store's events; on
// another road the cast would give null.
class IOSPaymentTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        device("iphone");
    }
    IosStore& store() { return *app->iosStore(); }
    std::shared_ptr<IOSPayment> buy(const std::shared_ptr<StorePackage>& p, const std::shared_ptr<test::RecordingResponder>& r) {
        return std::dynamic_pointer_cast<IOSPayment>(PaymentsProcessor::getInstance().makePayment(p, r));
    }
    // The transactions of a receipt as sent.
    static Json receiptTransactions(const std::string& receipt) {
        // Unpacks the Base64 text, then the JSON inside it. A receipt that cannot be decoded or
        // parsed gives null, which the caller's is_array check turns into a test failure.
        auto bytes = platform::core::Base64::decode(receipt);
        if (!bytes) return nullptr;
        auto parsed = platform::json::parse(std::string(bytes->begin(), bytes->end()));
        return parsed ? (*parsed)["transactions"] : Json();
    }
};

TEST_F(IOSPaymentTest, EachStoreOutcomeAndServerAnswerEndsAsItsRowSays) {
    struct Row {
        const char* name;
        int package;  // 0 none, 1 without product id, 2 "p"
        Json script;  // the product's store script
        Reply server;
        std::vector<std::string> calls;
        Json last;  // the last call's record; null: the store's event (checked by transaction)
        std::vector<std::string> logs;
        bool window;
        std::size_t pendingAfter;
        std::size_t verifications;
    };
    const Json failure7{{"error", 7}, {"message", "Couldn't connect to server"}};
    // A transaction is finished once the server answers with a data object, even one that refuses
    // the purchase. After a failed verification, or with null data, it stays pending (pendingAfter
    // 1). A cancelled purchase ends in fail without a log or a window, while a failed or declined
    // one brings both. A deferred purchase calls the responder twice, first with deferred and then
    // with its outcome.
    const std::vector<Row> rows = {
        {"no package", 0, {}, {}, {"fail"}, {{"error_code", 1}}, {"Cannot set store package"}, true, 0, 0},
        {"no product id", 1, {}, {}, {"fail"}, {{"error_code", 1}}, {"Cannot set product store id"}, true, 0, 0},
        {"cancelled", 2, {{"outcome", "cancelled"}}, {}, {"fail"}, nullptr, {}, false, 0, 0},
        {"failed", 2, {{"outcome", "failed"}}, {}, {"fail"}, nullptr, {"Payment store purchase failed"}, true, 0, 0},
        {"paid", 2, {}, {}, {"success"}, {{"status", "success"}}, {}, false, 0, 1},
        {"paid, refused", 2, {}, body(R"({"data": {"status": "fail"}})"), {"success"}, {{"status", "fail"}}, {}, false, 0, 1},
        {"deferred, approved", 2, {{"outcome", "deferred"}, {"then", "approve"}, {"thenDelayMs", 5000}}, {},
         {"deferred", "success"}, {{"status", "success"}}, {}, false, 0, 1},
        {"deferred, declined", 2, {{"outcome", "deferred"}, {"then", "decline"}, {"thenDelayMs", 5000}}, {},
         {"deferred", "fail"}, nullptr, {"Payment store purchase failed"}, true, 0, 0},
        {"transport failure", 2, {}, {Reply::Transport}, {"fail"}, {{"result", failure7}}, {"Payment verification failed"}, true, 1, 1},
        {"status 500", 2, {}, {Reply::Status500}, {"fail"}, {{"result", {{"error", 500}, {"message", 500}}}},
         {"Payment verification failed"}, true, 1, 1},
        {"no data", 2, {}, body(R"({"status": "ok"})"), {"fail"}, {{"result", {{"status", "ok"}}}},
         {"Payment verification failed"}, true, 1, 1},
        {"null data", 2, {}, body(R"({"data": null})"), {"success"}, Json(), {}, false, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        rt.advance(Log::SAME_MESSAGE_INTERVAL_MS);  // each row's records go out: one message's once a minute
        // Each row starts afresh, since requests and pending transactions are counted from zero
        // below.
        TearDown();
        SetUp();
        store().script("p", row.script.is_null() ? Json::object() : row.script);
        auto r = responder();
        std::shared_ptr<StorePackage> p = row.package == 0 ? nullptr : package(row.package == 1 ? "" : "p");
        auto processor = buy(p, r);
        // 6000 ms lies past the 5000 ms of the deferred rows, so their outcome is known before the
        // receipt is read and the server answers.
        rt.advance(6000);  // a deferred purchase is approved or declined
        std::string receipt;
        if (auto sent = requestsTo("payments/apple-transaction"); !sent.empty()) receipt = form(sent[0])["receipt_data"];
        replyAll("payments/apple-transaction", row.server);

        EXPECT_EQ(r->kinds(), row.calls);
        ASSERT_FALSE(r->calls.empty());
        const auto& last = r->calls.back();
        // In a failing row, null means the store's event, known by its transaction id. The row
        // with null data ends in success, so its null is compared as the result itself.
        if (row.last.is_null() && row.calls.back() == "fail")
            EXPECT_EQ(last.result["transactionId"], processor->transactionId());
        else
            EXPECT_EQ(last.result, row.last) << last.result.dump();
        // The responder hears first; the log and the window follow.
        EXPECT_EQ(last.logsBefore, 0u);
        EXPECT_FALSE(last.windowBefore);
        EXPECT_EQ(logErrors(), row.logs);
        for (const auto& l : logsSent()) {
            EXPECT_EQ(l["category"], "CLIENT");
            EXPECT_EQ(l["type"], "APPLE_PAYMENT");
            EXPECT_EQ(l["priority"], "2");
        }
        ASSERT_EQ(errorWindow() != nullptr, row.window);
        if (row.window) {
            EXPECT_EQ(errorWindow()->message(), "Cannot complete<br>your request.");
        }
        EXPECT_EQ(store().pendingTransactions().size(), row.pendingAfter);
        EXPECT_EQ(requestsTo("payments/apple-transaction").size(), row.verifications);
        if (row.verifications) {
            // The receipt as the store gave it, Base64 of the pending transaction.
            const Json sent = receiptTransactions(receipt);
            ASSERT_TRUE(sent.is_array());
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]["transactionId"], processor->transactionId());
        }
        // A package rejected at the start is not kept, so the processor has neither an id nor a
        // package to show.
        if (row.package < 2) {
            EXPECT_EQ(processor->id(), "");
            EXPECT_EQ(processor->storePackage(), nullptr);
        }
    }
}

TEST_F(IOSPaymentTest, APurchaseOnHoldAndANewerOneEachTakeOnlyTheirOwnTransaction) {
    // With "p" bought twice both purchases share a product id, so only the transaction id can tell
    // their events apart. With "q" the product id differs as well.
    for (const char* second : {"q", "p"}) {
        SCOPED_TRACE(second);
        TearDown();
        SetUp();
        // Without a "then" the purchase stays on hold until approveDeferred is called below.
        store().script("p", Json{{"outcome", "deferred"}});
        auto held = responder();
        auto first = buy(package("p"), held);
        settle();
        // The new script applies to purchases made from here on: the held one stays deferred while
        // the next is paid.
        store().script("p", Json::object());
        auto newer = responder();
        auto next = buy(package(second), newer);
        settle();
        // Only the newer one is verified: the purchase on hold hears nothing of it.
        replyAll("payments/apple-transaction", {});
        EXPECT_EQ(held->kinds(), (std::vector<std::string>{"deferred"}));
        EXPECT_EQ(newer->kinds(), (std::vector<std::string>{"success"}));
        EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
        // The same transaction again, and another product's event, are not taken by anyone.
        Json repeated{{"productId", second}, {"transactionId", next->transactionId()}, {"quantity", 1}};
        // The repeated event names a transaction that has already ended; the one after it names
        // "p" with an id that belongs to neither purchase. Matching by product id alone would let
        // the held purchase take that foreign transaction and send a verification for it.
        store().inject(IosStore::PURCHASE_SUCCEEDED, repeated);
        store().inject(IosStore::PURCHASE_SUCCEEDED, Json{{"productId", "p"}, {"transactionId", "ios-999"}});
        settle();
        EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
        // The parent approves: the first purchase ends on its own processor.
        ASSERT_TRUE(store().approveDeferred(first->transactionId()));
        replyAll("payments/apple-transaction", {});
        EXPECT_EQ(held->kinds(), (std::vector<std::string>{"deferred", "success"}));
        EXPECT_EQ(newer->kinds(), (std::vector<std::string>{"success"}));
        EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 2u);
        EXPECT_TRUE(store().pendingTransactions().empty());
    }
}

TEST_F(IOSPaymentTest, ARepeatedSuccessDuringTheVerificationSendsNoSecondOne) {
    auto r = responder();
    auto processor = buy(package("p"), r);
    settle();
    ASSERT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
    // The verification is still unanswered, and this event carries the processor's own product and
    // transaction id, so matching ids cannot turn it away. The processor has to know that a
    // verification is under way, or the receipt would be sent twice.
    store().inject(IosStore::PURCHASE_SUCCEEDED, Json{{"productId", "p"}, {"transactionId", processor->transactionId()}});
    settle();
    EXPECT_EQ(requestsTo("payments/apple-transaction").size(), 1u);
    replyAll("payments/apple-transaction", {});
    EXPECT_EQ(r->kinds(), (std::vector<std::string>{"success"}));
}

}  // namespace
}  // namespace zelvo
