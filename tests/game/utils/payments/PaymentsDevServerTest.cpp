// The three payment roads with the real HTTP client and the device stand-ins against the
// stand-in server on 127.0.0.1: what each outcome grants there (one grant per transaction,
// whatever the client repeats), the receipt arriving unchanged, lost and held answers, and
// restarts in mid-purchase that the next run's recovery finishes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/utils/payments/PaymentFixture.h"
#include "gameViews/GameMain.h"
#include "platform/net/HttpClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/PaymentsRecovery.h"
#include "utils/payments/StorePayment.h"
#include "utils/payments/StorePurchases.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;
using testsupport::waitUntil;

class PaymentsDevServerTest : public ::testing::Test {
protected:
    DevServer& server = DevServer::shared();
    Runtime rt{ClockKind::Real};
    platform::net::HttpClient client{rt};
    platform::display::Director director{rt, 1100, 724};
    std::unique_ptr<Zelvo> app;
    std::shared_ptr<GameMain> screen;
    // One per test program: other runs of it (other checkouts on the machine) share the
    // temporary directory.
    const std::string stateFile =
        ::testing::TempDir() + "zelvo-payments-devserver-" + std::to_string(::getpid()) + ".json";
    int playerId = 0;
    int loginSilver = 0;  // the player's silver at the server right after the last login

    void SetUp() override {
        server.reset();
        std::remove(stateFile.c_str());
        previousTransport_ = HttpTransport::install(nullptr);
        previousBase_ = HTTPConnect::serverPath();
        HTTPConnect::serverPath(server.url("/"));
        StorePurchases::getInstance().reset();
    }
    void TearDown() override {
        quit();
        EXPECT_TRUE(waitUntil(rt, [] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs,
                              "an empty command queue"));
        HttpTransport::install(previousTransport_);
        HTTPConnect::serverPath(previousBase_);
        MainServerVars::user().auth_key("");
        StorePurchases::getInstance().reset();
        std::remove(stateFile.c_str());
    }

    // A run of the client on the device: the stand-ins from the state file, logged in as the
    // device's guest (the recovery runs, as after every login).
    void start(const std::string& platformName, bool recover = true) {
        ZelvoSettings settings;
        settings.graphBase = server.url("/graph/");
        settings.devices = Json{{"iosStore", {{"stateFile", stateFile}}},
                                {"androidBilling", {{"stateFile", stateFile}}},
                                {"social", {{"session", {{"token", "stand-in-social-token"}}}}}};
        if (platformName == "web") settings.devices["androidBilling"]["supported"] = false;
        app = std::make_unique<Zelvo>(director, settings);
        app->platform(platformName == "web" ? "android" : platformName);
        app->prepareStoreBilling();
        screen = std::make_shared<GameMain>();
        screen->preInit();
        std::optional<Json> login;
        auto request = ServerFactory::getInstance().createByPreset(PresetEnums::USER_LOGIN);
        request->addParam("platform", app->platform()).addParam("device_id", "payments-device");
        request->setOnSuccess([&](const ResponseEnvelope& e) { login = e.record(); }).start();
        ASSERT_TRUE(waitUntil(rt, [&] { return login.has_value(); }, testsupport::kEventDeadlineMs, "the login"));
        MainServerVars::user().auth_key((*login)["data"]["flash_vars"]["auth_key"].get<std::string>());
        playerId = (*login)["data"]["user"]["id"].get<int>();
        loginSilver = silver();  // with the login's bonus, before any grant of this run
        if (app->androidBilling()) {
            ASSERT_TRUE(waitUntil(rt, [&] { return app->androidBilling()->ready(); }, 5000, "the billing service"));
        }
        if (recover && app->paymentsRecovery()) app->paymentsRecovery()->afterLogin();
    }
    // The run ends (as a killed run does: nothing is finished on the way out).
    void quit() {
        if (screen) screen->dispose();
        screen.reset();
        app.reset();
        StorePurchases::getInstance().reset();
    }

    std::shared_ptr<test::RecordingResponder> buy(const std::string& storeId, const std::string& url = "") {
        auto r = std::make_shared<test::RecordingResponder>();
        PaymentsProcessor::getInstance().makePayment(test::package(storeId, url), r);
        return r;
    }
    bool ends(const std::shared_ptr<test::RecordingResponder>& r, std::size_t calls = 1) {
        return waitUntil(rt, [&] { return r->calls.size() >= calls; }, testsupport::kEventDeadlineMs, "the purchase's end");
    }
    Json ledger() { return server.control("GET", "game/payments")["payments"]; }
    int silver() { return server.control("GET", "game/players?id=" + std::to_string(playerId))["players"][0]["silver"]; }
    std::size_t verifications(const std::string& path) { return server.requests(path).size(); }
    // Lets whatever is still under way land (the store stand-ins answer on the loop's next turns).
    void drain(int ms = 300) { rt.waitFor([] { return false; }, ms); }
    std::size_t pending() {
        if (app->iosStore()) return app->iosStore()->pendingTransactions().size();
        return app->androidBilling()->pendingInventory().size();
    }

private:
    std::shared_ptr<HttpTransport> previousTransport_;
    std::string previousBase_;
};

constexpr const char* SILVER = "stand-in.silver.1000";

// The store outcomes and server answers of both store roads, each checked at the server.
TEST_F(PaymentsDevServerTest, EveryStoreRowGrantsAtMostOnceAtTheServer) {
    struct Row {
        const char* name;
        Json script;       // the product's store script
        Json rule;         // for the verification path; null: none
        std::string calls; // the responder's calls, joined
        std::size_t grants;
        std::size_t pendingAfter;
        int verifications;  // -1: at least one (the HTTP client resends a request whose reused
                            // connection closed without an answer)
    };
    const std::vector<Row> rows = {
        {"paid", {}, nullptr, "success", 1, 0, 1},
        {"cancelled", {{"outcome", "cancelled"}}, nullptr, "fail", 0, 0, 0},
        {"failed", {{"outcome", "failed"}}, nullptr, "fail", 0, 0, 0},
        {"refused", {}, {{"action", "answer"}, {"body", {{"data", {{"status", "fail"}}}}}}, "success", 0, 0, 1},
        {"no data", {}, {{"action", "answer"}, {"body", {{"status", "ok"}}}}, "fail", 0, 1, 1},
        {"null data", {}, {{"action", "answer"}, {"body", {{"data", nullptr}}}}, "success", 0, 1, 1},
        {"status 500", {}, {{"action", "answer"}, {"status", 500}, {"body", "oops"}}, "fail", 0, 1, 1},
        {"dropped", {}, {{"action", "drop"}}, "fail", 0, 1, -1},
        {"answer lost after the grant", {}, {{"action", "lose"}}, "fail", 1, 1, -1},
    };
    for (const char* platformName : {"iphone", "android"}) {
        const std::string path = std::string(platformName) == "iphone" ? "/payments/apple-transaction"
                                                                       : "/payments/google-transaction";
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(platformName) + ": " + row.name);
            TearDown();
            SetUp();
            start(platformName);
            if (app->iosStore()) app->iosStore()->script(SILVER, row.script.is_null() ? Json::object() : row.script);
            if (app->androidBilling()) app->androidBilling()->script(SILVER, row.script.is_null() ? Json::object() : row.script);
            if (!row.rule.is_null()) {
                Json rule = row.rule;
                rule["path"] = path;
                server.addRule(rule);
            }
            const int before = silver();
            auto r = buy(SILVER);
            ASSERT_TRUE(ends(r));
            drain();
            std::string calls;
            for (const auto& k : r->kinds()) calls += (calls.empty() ? "" : ",") + k;
            EXPECT_EQ(calls, row.calls);
            EXPECT_EQ(ledger().size(), row.grants);
            EXPECT_EQ(silver(), before + 1000 * static_cast<int>(row.grants));
            EXPECT_EQ(pending(), row.pendingAfter);
            if (row.verifications >= 0) {
                EXPECT_EQ(verifications(path), static_cast<std::size_t>(row.verifications));
            } else {
                EXPECT_GE(verifications(path), 1u);
            }
        }
    }
}

TEST_F(PaymentsDevServerTest, TheReceiptArrivesAsTheStoreGaveItAndRepeatsGrantNothing) {
    start("iphone");
    // Enough unfinished transactions that the receipt's Base64 holds "+", "/" or "=".
    server.addRule({{"path", "/payments/apple-transaction"}, {"action", "answer"}, {"body", {{"status", "no"}}}, {"times", 3}});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ends(buy(SILVER)));
    ASSERT_EQ(app->iosStore()->pendingTransactions().size(), 3u);
    const std::string receipt = app->iosStore()->appReceipt();
    ASSERT_NE(receipt.find_first_of("+/="), std::string::npos) << receipt;
    EXPECT_TRUE(ledger().empty());

    // The next login's recovery sends that receipt once for all three; each is granted once.
    const int before = silver();
    app->paymentsRecovery()->afterLogin();
    EXPECT_TRUE(waitUntil(rt, [&] { return app->iosStore()->pendingTransactions().empty(); }, testsupport::kEventDeadlineMs,
                          "the three transactions finished"));
    const Json sent = server.requests("/payments/apple-transaction");
    ASSERT_EQ(sent.size(), 4u);
    std::string got;
    for (const auto& pair : sent[3]["form"])
        if (pair[0] == "receipt_data") got = pair[1];
    EXPECT_EQ(got, receipt);
    EXPECT_EQ(ledger().size(), 3u);
    EXPECT_EQ(silver(), before + 3000);

    // The same receipt verified again answers as before and grants nothing.
    std::optional<StorePayment::Verified> how;
    StorePayment::verify(PresetEnums::APPLE_PAYMENT_VERIFY, Json{{"receipt_data", receipt}},
                         [&](StorePayment::Verified h, const Json& record) {
                             how = h;
                             EXPECT_EQ(record["data"]["status"], "success");
                         });
    ASSERT_TRUE(waitUntil(rt, [&] { return how.has_value(); }, testsupport::kEventDeadlineMs, "the repeated answer"));
    EXPECT_EQ(ledger().size(), 3u);
    EXPECT_EQ(silver(), before + 3000);
}

TEST_F(PaymentsDevServerTest, AHeldVerificationEndsAsAFailedRequestAfterTheIdleTimeOut) {
    platform::net::HttpSettings quick;
    quick.idleTimeoutMs = 300;
    client.settings(quick);
    for (const char* platformName : {"iphone", "android"}) {
        SCOPED_TRACE(platformName);
        TearDown();
        SetUp();
        start(platformName);
        const std::string path = app->iosStore() ? "/payments/apple-transaction" : "/payments/google-transaction";
        server.addRule({{"path", path}, {"action", "hold"}, {"times", 1}});
        auto r = buy(SILVER);
        ASSERT_TRUE(ends(r));
        EXPECT_EQ(r->kinds(), (std::vector<std::string>{"fail"}));
        EXPECT_TRUE(r->calls[0].result.contains("result"));
        EXPECT_EQ(pending(), 1u);
        drain();
        EXPECT_EQ(server.release(), 0);  // the client has gone: the server did nothing
        EXPECT_TRUE(ledger().empty());
        // Kept unfinished: the next login's recovery gets it granted, once.
        app->paymentsRecovery()->afterLogin();
        EXPECT_TRUE(waitUntil(rt, [&] { return pending() == 0; }, testsupport::kEventDeadlineMs, "the recovery"));
        EXPECT_EQ(ledger().size(), 1u);
    }
    client.settings(platform::net::HttpSettings{});
}

TEST_F(PaymentsDevServerTest, ARunCutOffInMidPurchaseIsFinishedByTheNextRunsRecoveryOnce) {
    struct Cut {
        const char* name;
        Json rule;  // what becomes of the verification in the first run; null: the run ends before it
        std::size_t grantsAfterFirstRun;
    };
    const std::vector<Cut> cuts = {
        {"paid, verification not sent", nullptr, 0},
        {"verification out, the run ends", {{"action", "hold"}}, 0},
        {"answered, not finished", {{"action", "lose"}}, 1},
        {"the verification failed", {{"action", "answer"}, {"status", 500}, {"body", "oops"}}, 0},
    };
    // The held verification outlives its run in the shared command connection; a short idle
    // time-out ends it soon after (as the killed run's connection would close). Only that
    // request runs under it: a login or log answered slowly on a busy machine must not fail.
    platform::net::HttpSettings quick;
    quick.idleTimeoutMs = 1000;
    const auto settled = [&] {
        return waitUntil(rt, [&] { return client.inFlight() == 0 && HTTPConnect::connect().queued() == 0; },
                         testsupport::kEventDeadlineMs, "no request under way");
    };
    for (const char* platformName : {"iphone", "android"}) {
        const bool ios = std::string(platformName) == "iphone";
        const std::string path = ios ? "/payments/apple-transaction" : "/payments/google-transaction";
        for (const auto& cut : cuts) {
            SCOPED_TRACE(std::string(platformName) + ": " + cut.name);
            TearDown();
            SetUp();
            if (cut.rule.is_null()) {
                // The store has the purchase in its state file; the run died before verifying it.
                Json section{{"stateFile", stateFile}};
                platform::device::DeviceSettings devices(Json{{"iosStore", section}, {"androidBilling", section}});
                if (ios) {
                    platform::device::IosStore store(devices);
                    store.purchase(SILVER);
                    ASSERT_TRUE(waitUntil(rt, [&] { return store.pendingTransactions().size() == 1; },
                                          testsupport::kEventDeadlineMs, "the paid transaction"));
                } else {
                    platform::device::AndroidBilling billing(devices);
                    billing.purchase(SILVER);
                    ASSERT_TRUE(waitUntil(rt, [&] { return billing.pendingInventory().size() == 1; },
                                          testsupport::kEventDeadlineMs, "the owned purchase"));
                }
                start(platformName, false);
            } else {
                start(platformName);
                Json rule = cut.rule;
                rule["path"] = path;
                // The HTTP client resends a request whose reused connection closed without an
                // answer: the lost answer's resend loses its answer too.
                rule["times"] = cut.rule["action"] == "lose" ? 2 : 1;
                server.addRule(rule);
                const bool hold = cut.rule["action"] == "hold";
                if (hold) client.settings(quick);
                auto r = buy(SILVER);
                if (hold) {
                    // The store answers and the request goes out (on Android after the purchase's
                    // log): the loop runs until the server holds it.
                    ASSERT_TRUE(waitUntil(rt, [&] { return !server.requests(path).empty(); },
                                          testsupport::kEventDeadlineMs, "the verification at the server"));
                    server.waitForRequests(path, 1, "held");
                    client.settings(platform::net::HttpSettings{});
                } else {
                    ASSERT_TRUE(ends(r));
                }
            }
            EXPECT_EQ(pending(), 1u);  // paid and never finished
            quit();
            // What the run left under way ends: the held verification by the idle time-out,
            // then the failure's log.
            ASSERT_TRUE(settled());
            if (cut.rule.is_object() && cut.rule["action"] == "hold") {
                // The server saw the client go before anything is released: the route never ran.
                server.waitForRequests(path, 1, "abandoned");
                EXPECT_EQ(server.release(), 0);
            }
            EXPECT_EQ(ledger().size(), cut.grantsAfterFirstRun);
            const auto grants = ledger().size();

            start(platformName);  // the stand-ins read the state file again
            EXPECT_TRUE(waitUntil(rt, [&] { return pending() == 0; }, testsupport::kEventDeadlineMs, "the recovery"));
            ASSERT_TRUE(settled());
            EXPECT_EQ(app->paymentsRecovery()->verificationsSent(), 1);
            EXPECT_EQ(ledger().size(), 1u);
            EXPECT_EQ(silver(), loginSilver + 1000 * static_cast<int>(1 - grants));
            const auto sent = verifications(path);
            quit();

            // A third run sends nothing: its recovery's pass ends with nothing to verify.
            start(platformName, false);
            std::optional<testsupport::EventLog> inventory;
            if (!ios)
                inventory.emplace(*app->androidBilling(),
                                  std::vector<std::string>{platform::device::AndroidBilling::INVENTORY_LOADED});
            app->paymentsRecovery()->afterLogin();
            if (inventory) {
                EXPECT_TRUE(inventory->waitFor(rt, platform::device::AndroidBilling::INVENTORY_LOADED));
            }
            ASSERT_TRUE(settled());
            EXPECT_EQ(app->paymentsRecovery()->verificationsSent(), 0);
            EXPECT_EQ(verifications(path), sent);
        }
    }
}

TEST_F(PaymentsDevServerTest, ThePayDialogsPaymentIsCheckedAndGrantedOncePerPaymentId) {
    start("web");
    const std::string url = "http://127.0.0.1/zelvo-stand-in/objects/product-401";
    const int before = silver();
    auto r = buy("", url);
    ASSERT_TRUE(ends(r));
    EXPECT_EQ(r->kinds(), (std::vector<std::string>{"success"}));
    EXPECT_EQ(r->calls[0].result["status"], "success");
    const std::string id = r->calls[0].result["data"]["payment_id"];
    EXPECT_EQ(silver(), before + 1000);
    // The same payment id checked again grants nothing; an unknown one is refused.
    app->socialSdk().script("pay", Json{{"payment_id", id}});
    auto again = buy("", url);
    ASSERT_TRUE(ends(again));
    EXPECT_EQ(again->calls[0].result["status"], "success");
    EXPECT_EQ(ledger().size(), 1u);
    server.addRule({{"path", "/payments/check-status/" + id}, {"action", "drop"}});
    app->socialSdk().script("pay", Json{{"status", "cancelled"}});
    auto cancelled = buy("", url);
    ASSERT_TRUE(ends(cancelled));
    EXPECT_EQ(cancelled->calls[0].result["error_code"], 9991);
    app->socialSdk().script("pay", Json{{"payment_id", id}});
    auto dropped = buy("", url);
    ASSERT_TRUE(ends(dropped));
    EXPECT_EQ(dropped->kinds(), (std::vector<std::string>{"fail"}));
    EXPECT_EQ(ledger().size(), 1u);
    EXPECT_EQ(silver(), before + 1000);
    EXPECT_GE(verifications("/payments/check-status/" + id), 3u);
}

// The HTTP client's own idle time-out on the virtual clock: a verification the server never
// answers ends 30 s after the last byte as a failed request (the road has no time-out of its own).
TEST(PaymentsHeldAnswerTest, AHeldVerificationFailsAfterThirtySecondsOfTheVirtualClock) {
    DevServer& server = DevServer::shared();
    server.reset();
    Runtime rt{ClockKind::Virtual};
    rt.framesRunning(false);
    platform::net::HttpClient client{rt};
    platform::display::Director director{rt, 1100, 724};
    const auto previousTransport = HttpTransport::install(nullptr);
    const std::string previousBase = HTTPConnect::serverPath();
    HTTPConnect::serverPath(server.url("/"));
    StorePurchases::getInstance().reset();
    {
        Zelvo app(director);
        app.platform("iphone");
        app.prepareStoreBilling();
        server.addRule({{"path", "/payments/apple-transaction"}, {"action", "hold"}});
        auto r = std::make_shared<test::RecordingResponder>();
        PaymentsProcessor::getInstance().makePayment(test::package(SILVER), r);
        rt.advance(1);  // the store answers; the request goes out
        server.waitForRequests("/payments/apple-transaction", 1, "held");
        rt.advance(29000);
        rt.runPosted();
        EXPECT_TRUE(r->calls.empty());
        for (int i = 0; i < 40 && r->calls.empty(); ++i) {
            rt.advance(100);
            rt.waitFor([&] { return !r->calls.empty(); }, 20);
        }
        ASSERT_EQ(r->kinds(), (std::vector<std::string>{"fail"}));
        EXPECT_TRUE(r->calls[0].result.contains("result"));
        EXPECT_EQ(app.iosStore()->pendingTransactions().size(), 1u);
        // The failure's log goes out and is answered before the client goes.
        EXPECT_TRUE(rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs));
    }
    server.reset();
    StorePurchases::getInstance().reset();
    HttpTransport::install(previousTransport);
    HTTPConnect::serverPath(previousBase);
}

}  // namespace
}  // namespace zelvo
