// The pay-dialog road on the virtual clock, the choice of the road, and the pay dialog's
// stand-in recording its payments with the Graph side.
#include <gtest/gtest.h>

#include "game/utils/payments/PaymentFixture.h"
#include "utils/payments/AndroidPayment.h"
#include "utils/payments/FacebookPayment.h"
#include "utils/payments/IOSPayment.h"
#include "utils/payments/PaymentsProcessor.h"

namespace zelvo {
namespace {

using test::PaymentFixture;

// Runs payments on a device without a usable store, which leads PaymentsProcessor to the pay
// dialog. The social transport is replaced: each Graph call is kept in graphCalls as method, URL,
// product and payment id, and is answered at once with id 9001. That id becomes the payment's own
// unless the dialog's script sets one.
class FacebookPaymentTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        // A device without either store.
        device("android", Json{{"androidBilling", {{"supported", false}}}});
        app->socialSdk().transport([this](const std::string& method, const std::string& url,
                                          const platform::device::SocialSdk::Params& params,
                                          platform::device::SocialSdk::TransportReply reply) {
            graphCalls.push_back(method + " " + url + " " + test::valueOf(params, "product") + " " +
                                 test::valueOf(params, "payment_id"));
            reply(200, R"({"id": "9001"})", "");
        });
    }
    std::vector<std::string> graphCalls;
};

TEST_F(FacebookPaymentTest, EachDialogAnswerAndCheckEndsAsItsRowSays) {
    const std::string url = "http://127.0.0.1/objects/product-401";
    struct Row {
        const char* name;
        int package;   // 0 none, 1 without url_package, 2 with it
        Json script;   // the dialog's script
        Reply server;
        std::string kind;
        Json last;     // null: the 9991 record around the dialog's answer
        std::string path;  // of the check-status request; "" for none
        std::string id;
    };
    const Json dialog{{"status", "complete"}, {"product", url}, {"payment_id", "9001"}};
    // The whole body of the check goes to the responder here, not just its data as on the store
    // roads, and a body saying fail still arrives as success. When the check itself fails, the
    // error record arrives bare, without a result key around it. graphCalls is kept from row to
    // row, so rows whose dialog does not complete have to stay ahead of those that do.
    const std::vector<Row> rows = {
        {"no package", 0, {}, {}, "fail", {{"error_code", 1}}, "", ""},
        {"no product object", 1, {}, {}, "fail", {{"error_code", 1}}, "", ""},
        {"cancelled", 2, {{"status", "cancelled"}}, {}, "fail", nullptr, "", ""},
        {"complete without an id", 2, {{"payment_id", nullptr}}, {}, "fail", nullptr, "", ""},
        {"complete", 2, {}, body(R"({"status": "success", "data": {"payment_id": "9001"}})"), "success",
         {{"status", "success"}, {"data", {{"payment_id", "9001"}}}}, "payments/check-status/9001", "9001"},
        {"complete, refused", 2, {}, body(R"({"status": "fail"})"), "success", {{"status", "fail"}},
         "payments/check-status/9001", "9001"},
        {"complete, the check fails", 2, {}, {Reply::Transport}, "fail",
         {{"error", 7}, {"message", "Couldn't connect to server"}}, "payments/check-status/9001", "9001"},
        {"an id that is no plain segment", 2, {{"payment_id", "7/ ?8"}}, {}, "success", {{"data", {{"status", "success"}}}},
         "payments/check-status/7%2F%20%3F8", "7/ ?8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        // An empty script cell leaves the dialog on its defaults, a completed payment.
        if (!row.script.is_null()) app->socialSdk().script("pay", row.script);
        auto r = responder();
        auto p = row.package == 0 ? nullptr : package("p", row.package == 2 ? url : "");
        auto processor = PaymentsProcessor::getInstance().makePayment(p, r);
        replyAll("payments/check-status/", row.server);
        // A check's URL ends in the payment id, so requests are found by a part of it. Asking for
        // open() keeps a request that already has its answer from getting another.
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find("check-status") != std::string::npos && fake->at(i).open()) reply(i, row.server);
        settle();

        ASSERT_EQ(r->kinds(), std::vector<std::string>{row.kind});
        const Json& got = r->calls[0].result;
        // A cancelled dialog and a completed one without an id end alike: the dialog's answer sits
        // under data, and no check is sent because there is no paid id to ask about.
        if (row.last.is_null()) {
            EXPECT_EQ(got["error_code"], 9991);
            EXPECT_EQ(got["error_message"], "Facebook fail payment");
            EXPECT_EQ(got["data"]["status"], row.script.value("status", "complete"));
            EXPECT_EQ(got["data"]["product"], url);
        } else {
            EXPECT_EQ(got, row.last) << got.dump();
        }
        std::vector<std::size_t> checks;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find("payments/check-status/") != std::string::npos) checks.push_back(i);
        ASSERT_EQ(checks.size(), row.path.empty() ? 0u : 1u);
        if (!row.path.empty()) {
            // The id is escaped in the path but sent unchanged in the form: "7/ ?8" becomes
            // 7%2F%20%3F8, so its slash and question mark cannot split the URL.
            EXPECT_EQ(fake->request(checks[0]).url, std::string(BASE) + row.path);
            EXPECT_TRUE(fake->request(checks[0]).method == platform::net::HttpMethod::Post);
            EXPECT_EQ(test::valueOf(fake->request(checks[0]).form, "id"), row.id);
        }
        // No dialog without a product object; nothing logged and no window on this road.
        const bool completes =
            row.package == 2 && (!row.script.is_object() || row.script.value("status", "complete") == "complete");
        EXPECT_EQ(!graphCalls.empty(), completes);
        EXPECT_TRUE(logsSent().empty());
        EXPECT_EQ(errorWindow(), nullptr);
        EXPECT_EQ(processor->id(), "");
    }
}

TEST_F(FacebookPaymentTest, ACompletedPaymentIsRecordedWithTheGraphSideWithItsProduct) {
    auto r = responder();
    PaymentsProcessor::getInstance().makePayment(package("p", "http://o/1"), r);
    settle();
    ASSERT_EQ(graphCalls.size(), 1u);
    const std::string payments = "POST " + app->socialSdk().graphBase() + "me/payments ";
    // The first payment has no scripted id, so the Graph call goes without one and the id of its
    // reply, 9001, is used for the check. A scripted id is passed to both the Graph call and the
    // check, where the number 55 becomes text.
    EXPECT_EQ(graphCalls[0], payments + "http://o/1 <absent>");
    app->socialSdk().script("pay", Json{{"payment_id", 55}});
    PaymentsProcessor::getInstance().makePayment(package("p", "http://o/1"), r);
    settle();
    ASSERT_EQ(graphCalls.size(), 2u);
    EXPECT_EQ(graphCalls[1], payments + "http://o/1 55");
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < fake->count(); ++i)
        if (fake->request(i).url.find("check-status") != std::string::npos) ids.push_back(test::valueOf(fake->request(i).form, "id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"9001", "55"}));
}

TEST_F(FacebookPaymentTest, TheRoadFollowsTheDevicesStoresOnEveryCall) {
    struct Case {
        const char* platformName;
        Json devices;
        const char* road;
    };
    // An Apple device uses its own store whatever is said of Android billing. The pay dialog is
    // the road left when the device's own store is not supported.
    const std::vector<Case> cases = {
        {"iphone", Json::object(), PaymentsProcessor::PAYMENT_IOS},
        {"ipad", Json{{"androidBilling", {{"supported", true}}}}, PaymentsProcessor::PAYMENT_IOS},
        {"android", Json::object(), PaymentsProcessor::PAYMENT_ANDROID},
        {"iphone", Json{{"iosStore", {{"supported", false}}}}, PaymentsProcessor::PAYMENT_FACEBOOK},
        {"android", Json{{"androidBilling", {{"supported", false}}}}, PaymentsProcessor::PAYMENT_FACEBOOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platformName) + " " + c.devices.dump());
        TearDown();
        // The base SetUp is enough here: this class's own would first choose an Android device
        // without a store, while each case names its device.
        PaymentFixture::SetUp();
        device(c.platformName, c.devices);
        auto r = responder();
        // Without a package each road fails inside the call, so both failures are heard with no
        // settling and no server reply.
        auto first = PaymentsProcessor::getInstance().makePayment(nullptr, r);
        auto second = PaymentsProcessor::getInstance().makePayment(nullptr, r);
        EXPECT_STREQ(PaymentsProcessor::getInstance().road(), c.road);
        EXPECT_NE(first, second);
        const bool ios = std::dynamic_pointer_cast<IOSPayment>(first) != nullptr;
        const bool android = std::dynamic_pointer_cast<AndroidPayment>(first) != nullptr;
        // The dialog road shows as both casts being false.
        EXPECT_EQ(ios, std::string(c.road) == "ios");
        EXPECT_EQ(android, std::string(c.road) == "android");
        EXPECT_EQ(r->kinds(), (std::vector<std::string>{"fail", "fail"}));
    }
}

}  // namespace
}  // namespace zelvo
