/*
 * Exercises the scripted push, billing, store, social and device-info objects against the answers
 * their JSON settings ask for. The usual path is: build an object from a settings document, attach
 * listeners or pass a callback, make calls, then move the virtual clock with rt.advance, because
 * requests queue their answers instead of giving them inside the call. Events end up in the
 * fixture's log, whose order and text are compared. The restart tests build several objects in
 * turn over one state file, so what a later object knows must have come from disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Base64.h"
#include "platform/core/Runtime.h"
#include "platform/device/AndroidBilling.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IosStore.h"
#include "platform/device/PushNotifications.h"
#include "platform/device/SocialSdk.h"

using namespace platform::device;
using platform::core::ClockKind;
using platform::core::Event;
using platform::core::Runtime;

namespace {
// GoogleTest constructs a new fixture for every test, so the clock and the log start fresh. Loops
// over cases inside one test share both, and have to clear the log themselves.
class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() { rt.framesRunning(false); }
    // Time moves by rt.advance, so a scripted delay of 5000 ms costs no real waiting and the order
    // of answers is repeatable.
    Runtime rt{ClockKind::Virtual};

    static DeviceSettings settings(const char* json) { return DeviceSettings(Json::parse(json)); }

    // Records every event of the given types in order: "type:<data as JSON>".
    template <class D>
    void record(D& d, std::initializer_list<const char*> types) {
        // The listener copies the pointer t, not its text, so the type names passed in must
        // outlive the listener, as the class constants do. It also holds this, so the observed
        // object must not dispatch after the fixture is gone.
        for (const char* t : types)
            d.addEventListener(t, [this, t](Event& e) {
                // The payload's type is not known here, so three are tried and the pointers that
                // come back null are skipped. They are used at once, since they are not meant to
                // outlive the event.
                const Json* j = e.dataAs<Json>();
                const std::string* s = e.dataAs<std::string>();
                const auto* p = e.dataAs<SocialSdk::PermissionEvent>();
                // With no known payload the entry is the bare type, as in "disabled". A permission
                // event adds its error part when errorCode is not zero:
                // "permissionFailed:user_likes 200 Refused" against
                // "permissionUpdated:publish_actions".
                log.push_back(std::string(t) + (j   ? ":" + j->dump()
                                                : s ? ":" + *s
                                                : p ? ":" + p->permissions +
                                                          (p->errorCode ? " " + std::to_string(p->errorCode) + " " + p->errorMessage : "")
                                                    : ""));
            });
    }
    std::vector<std::string> log;
};

// Builds a path without creating the file. The process id keeps parallel test processes apart, but
// two calls with the same name in one process give the same path, so each caller needs its own
// prefix.
std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()))).string();
}
}  // namespace

TEST_F(DeviceTest, PushAnswersOnceAsScriptedAndNeverInsideTheCall) {
    struct Case {
        const char* script;
        std::vector<std::string> expected;
    };
    // The first case names no outcome and still yields a token, so success is the default. Both
    // "none" and "never" must leave the log empty, even after the full wait.
    const Case cases[] = {
        {R"({"push": {"token": "abc"}})", {"token:abc"}},
        {R"({"push": {"outcome": "failed", "reason": "no service"}})", {"failed:no service"}},
        {R"({"push": {"outcome": "disabled", "delayMs": 500}})", {"disabled"}},
        {R"({"push": {"outcome": "none"}})", {}},
        {R"({"push": {"never": true}})", {}},
    };
    for (const auto& c : cases) {
        log.clear();
        PushNotifications push(settings(c.script));
        record(push, {PushNotifications::TOKEN, PushNotifications::FAILED, PushNotifications::DISABLED});
        push.registerForPush("project");
        // An empty log here shows that the answer is queued; a dispatch from within
        // registerForPush would already have filled it.
        EXPECT_TRUE(log.empty()) << c.script;
        // One second covers the longest scripted delay, 500 ms, and gives the two silent cases
        // time in which a stray answer would show.
        rt.advance(1000);
        EXPECT_EQ(log, c.expected) << c.script;
    }
}

TEST_F(DeviceTest, AnswersPendingWhenTheStandInGoesAwayAreDropped) {
    // Held by a shared pointer so that the test can destroy it at a chosen moment, while its 100
    // ms answer is still pending.
    auto push = std::make_shared<PushNotifications>(settings(R"({"push": {"delayMs": 100}})"));
    record(*push, {PushNotifications::TOKEN});
    push->registerForPush("p");
    // Destroys the object before its answer is due. The advance that follows passes the 100 ms
    // mark, so a timer that had not been dropped would fire on freed memory.
    push.reset();
    rt.advance(200);  // must not touch the freed object (ASan run)
    EXPECT_TRUE(log.empty());
}

TEST_F(DeviceTest, DeviceDescriptionAndIdAreSettable) {
    DeviceInfo info(settings(R"({"device": {"description": "iPhone OS 9 iPad4,1", "uniqueId": "U1"}})"));
    EXPECT_EQ(info.description(), "iPhone OS 9 iPad4,1");
    EXPECT_EQ(info.uniqueId(), "U1");
    // The same name reads without an argument and writes with one; the written value replaces the
    // one from the settings.
    info.description("Android 6");
    EXPECT_EQ(info.description(), "Android 6");
    EXPECT_FALSE(HostingPage::available());
}

TEST_F(DeviceTest, BrowserGetsTheUrlAsOneArgumentWithoutAShell) {
    const std::string out = tempPath("zelvo-browser-");
    const std::string script = out + ".sh";
    {
        // The stream sits in its own scope so that the script is flushed and closed before it is
        // run. An executable still open for writing can be refused by the system.
        std::ofstream s(script);
        // The shell's printf repeats its format for each argument, so the number of bars shows how
        // the URL arrived: one argument "a b" gives "a b|", while two arguments give "a|b|".
        s << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << out << "'\n";
    }
    // A file made by ofstream has no execute permission, and without it the script could not be
    // started as a command.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    DeviceSettings ds(Json{{"browser", {{"command", script}}}});
    // The space, semicolon and command substitution would each be acted on by a shell: the text
    // would be split and touch would run. Passed directly, they stay plain characters.
    const std::string url = "https://example.test/a b;$(touch /tmp/x)&c=1";
    EXPECT_TRUE(openUrl(url, ds));
    // The output is read straight after openUrl, so this check relies on the call returning after
    // the command has finished writing.
    std::ifstream in(out);
    std::string got;
    std::getline(in, got);
    EXPECT_EQ(got, url + "|");
    // The settings and command are the ones that just worked, so these refusals come from the
    // URL's scheme.
    EXPECT_FALSE(openUrl("file:///etc/passwd", ds));
    EXPECT_FALSE(openUrl("javascript:alert(1)", ds));
    std::remove(out.c_str());
    std::remove(script.c_str());
}

TEST_F(DeviceTest, IosStoreOutcomesCarryTheIdsOfTheirPurchase) {
    // Outcomes are keyed by product id. "silver" is not listed and therefore takes the default, an
    // immediate success.
    IosStore store(settings(R"({"iosStore": {"products": {
        "c": {"outcome": "cancelled"}, "f": {"outcome": "failed", "reason": "network"},
        "o": {"outcome": "alreadyOwned"},
        "d": {"outcome": "deferred", "then": "approve", "thenDelayMs": 5000},
        "x": {"outcome": "deferred", "then": "decline"}}}})"));
    record(store, {IosStore::PURCHASE_SUCCEEDED, IosStore::PURCHASE_CANCELLED, IosStore::PURCHASE_DEFERRED,
                   IosStore::PURCHASE_FAILED});
    // The transaction id is returned before any event is sent, which lets a caller match the later
    // event to this purchase.
    const std::string s = store.purchase("silver");
    rt.advance(1);
    const std::string d = store.purchase("d");
    rt.advance(1);
    // Entries are compared as text, so the keys must be added here in the order in which the store
    // writes them.
    auto rec = [](const std::string& product, const std::string& id) {
        return Json{{"productId", product}, {"transactionId", id}, {"quantity", 1}}.dump();
    };
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "purchaseSucceeded:" + rec("silver", s));
    EXPECT_EQ(log[1], "purchaseDeferred:" + rec("d", d));
    // Runs the scripted approval of "d". The success event reuses the id returned by the original
    // purchase call instead of getting a new one.
    rt.advance(5000);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "purchaseSucceeded:" + rec("d", d));

    log.clear();
    store.purchase("c");
    store.purchase("f");
    store.purchase("o");
    // "x" is deferred and then declined with no delay between, so both events fall within the next
    // millisecond. Four purchases therefore give five entries, with the decline last.
    store.purchase("x");
    rt.advance(1);
    ASSERT_EQ(log.size(), 5u);
    // Calling rfind with position 0 is a starts-with test: it can match at the very beginning and
    // nowhere else.
    EXPECT_EQ(log[0].rfind("purchaseCancelled:", 0), 0u);
    EXPECT_NE(log[1].find("\"error\":\"network\""), std::string::npos);
    EXPECT_NE(log[2].find("\"error\":\"already owned\""), std::string::npos);
    EXPECT_EQ(log[3].rfind("purchaseDeferred:", 0), 0u);
    EXPECT_NE(log[4].find("\"error\":\"declined\""), std::string::npos);

    // Both bought transactions are pending in the receipt until finished.
    EXPECT_EQ(store.pendingTransactions().size(), 2u);
    // The receipt is Base64 text, and decoding may fail, hence the check before it is
    // dereferenced. The cancelled, failed, already owned and declined purchases add nothing to the
    // two pending ones.
    const auto receipt = platform::core::Base64::decode(store.appReceipt());
    ASSERT_TRUE(receipt);
    EXPECT_NE(std::string(receipt->begin(), receipt->end()).find(s), std::string::npos);
    // Finishing removes the transaction, so the second call with the same id finds nothing and
    // returns false. The approved "d" stays pending.
    EXPECT_TRUE(store.finishTransaction(s));
    EXPECT_FALSE(store.finishTransaction(s));
    EXPECT_EQ(store.pendingTransactions().size(), 1u);

    log.clear();
    // An injected event needs no earlier purchase and is dispatched before inject returns, which
    // is why the clock is not advanced here.
    store.inject(IosStore::PURCHASE_SUCCEEDED, Json{{"productId", "foreign"}, {"transactionId", "t9"}});
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DeviceTest, UnfinishedPurchasesSurviveARestart) {
    const std::string file = tempPath("zelvo-billing-state-");
    // A file left by an earlier process with the same id would make "silver_1" already owned and
    // break the first purchase.
    std::remove(file.c_str());
    // The path is pasted into the JSON without escaping, so it must not contain a quote or a
    // backslash.
    const std::string json = R"({"androidBilling": {"stateFile": ")" + file + R"("}})";
    std::string orderId;
    {
        // This object lives in an inner block; its destruction at the closing brace plays the part
        // of the app shutting down. orderId is declared outside so that it can be compared
        // afterwards.
        AndroidBilling billing(settings(json.c_str()));
        billing.addEventListener(AndroidBilling::PURCHASE_SUCCEEDED, [&](Event& e) {
            orderId = (*e.dataAs<Json>())["purchases"][0]["orderId"];
        });
        billing.purchase("silver_1");
        rt.advance(1);
        ASSERT_FALSE(orderId.empty());
    }
    // Reads the same state file, and has made no purchase of its own, so the order id found in its
    // inventory below must come from the first object.
    AndroidBilling again(settings(json.c_str()));
    record(again, {AndroidBilling::SERVICE_READY, AndroidBilling::INVENTORY_LOADED, AndroidBilling::PURCHASE_FAILED,
                   AndroidBilling::CONSUME_SUCCEEDED, AndroidBilling::CONSUME_FAILED});
    again.start("KEY");
    rt.advance(1);
    again.loadInventory();
    rt.advance(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "serviceReady");
    EXPECT_NE(log[1].find(orderId), std::string::npos);
    // Still owned: buying it again fails as already owned; consuming frees it, once.
    again.purchase("silver_1");
    // Order matters: the purchase above is made while the item is owned, the first consume
    // releases it, and the second finds nothing. The three answers arrive in call order and fill
    // log[2] to log[4].
    again.consume("silver_1");
    again.consume("silver_1");
    rt.advance(1);
    ASSERT_EQ(log.size(), 5u);
    // Code 7 is Android billing's response for an item that is already owned.
    EXPECT_NE(log[2].find("\"code\":7"), std::string::npos);
    EXPECT_EQ(log[3].rfind("consumeSucceeded:", 0), 0u);
    EXPECT_EQ(log[4].rfind("consumeFailed:", 0), 0u);
    // A third object shows that the consume also reached the file. Its inventory can be inspected
    // without start or loadInventory.
    AndroidBilling third(settings(json.c_str()));
    EXPECT_TRUE(third.pendingInventory().empty());
    std::remove(file.c_str());
}

TEST_F(DeviceTest, AndroidPurchaseRecordCarriesWhatVerificationNeeds) {
    AndroidBilling billing(settings(R"({"androidBilling": {"products": {"bad": {"outcome": "failed"}}}})"));
    Json got;
    billing.addEventListener(AndroidBilling::PURCHASE_SUCCEEDED, [&](Event& e) { got = *e.dataAs<Json>(); });
    // Failures go into the shared log while the successful record is kept in got, so the two
    // purchases below can be checked separately.
    billing.addEventListener(AndroidBilling::PURCHASE_FAILED, [&](Event& e) { log.push_back((*e.dataAs<Json>()).dump()); });
    billing.purchase("spins_5");
    billing.purchase("bad");
    rt.advance(1);
    const Json& p = got["purchases"][0];
    for (const char* key : {"itemId", "orderId", "purchaseToken", "purchaseTime", "json"}) EXPECT_TRUE(p.contains(key)) << key;
    // The "json" field is a string holding a second JSON document, so it is parsed again. The
    // product is called productId in there but itemId in the outer record.
    EXPECT_EQ(Json::parse(p["json"].get<std::string>())["productId"], "spins_5");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"itemId\":\"bad\""), std::string::npos);
    billing.start("");
    // Attaching the listener after start still works, because the answer waits for the next
    // advance. The log already holds the failed purchase, hence the look at its last entry.
    record(billing, {AndroidBilling::SERVICE_FAILED});
    rt.advance(1);
    EXPECT_EQ(log.back(), "serviceFailed");
}

TEST_F(DeviceTest, SocialLoginOutcomesAndUnsupportedSdk) {
    struct Case {
        const char* script;
        SocialSdk::LoginOutcome expected;
        bool loggedIn;
    };
    // An unsupported SDK answers a login with Failed instead of staying silent, so a caller
    // waiting for the callback is not left hanging.
    const Case cases[] = {
        {R"({"social": {"login": {"token": "T1"}}})", SocialSdk::LoginOutcome::LoggedIn, true},
        {R"({"social": {"login": {"outcome": "loggedOut"}}})", SocialSdk::LoginOutcome::LoggedOut, false},
        {R"({"social": {"login": {"outcome": "cancelled"}}})", SocialSdk::LoginOutcome::Cancelled, false},
        {R"({"social": {"login": {"outcome": "failed"}}})", SocialSdk::LoginOutcome::Failed, false},
        {R"({"social": {"supported": false}})", SocialSdk::LoginOutcome::Failed, false},
    };
    for (const auto& c : cases) {
        SocialSdk sdk(settings(c.script));
        int answers = 0;
        // The initial value may equal an expected outcome, so the answers counter is what proves
        // that the callback ran, and ran once.
        SocialSdk::LoginOutcome got{};
        sdk.login("email,user_friends", [&](SocialSdk::LoginOutcome o) {
            ++answers;
            got = o;
        });
        rt.advance(10);
        EXPECT_EQ(answers, 1) << c.script;
        EXPECT_EQ(got, c.expected) << c.script;
        EXPECT_EQ(sdk.isLoggedIn(), c.loggedIn) << c.script;
    }
    // Without support each call still answers, in its own form: an error code for graphRequest, a
    // "fail" status for ui, a "failed" outcome for the dialog, and a bare callback for share.
    SocialSdk off(settings(R"({"social": {"supported": false}})"));
    int answers = 0;
    off.graphRequest("me", {}, "GET", [&](const SocialSdk::GraphResponse& r) {
        ++answers;
        EXPECT_EQ(r.error["code"], SocialSdk::ERROR_NOT_SUPPORTED);
    });
    off.ui("pay", Json::object(), [&](const Json& a) {
        ++answers;
        EXPECT_EQ(a["status"], "fail");
    });
    off.gameRequestDialog(Json::object(), [&](const SocialSdk::DialogResult& r) {
        ++answers;
        EXPECT_EQ(r.outcome, "failed");
    });
    off.share("m", "p", "l", [&] { ++answers; });
    rt.advance(1);
    EXPECT_EQ(answers, 4);
}

TEST_F(DeviceTest, PublishPermissionIsCheckedAndRequested) {
    // The session supplies a token, so no login is needed. "user_likes" is scripted to be refused,
    // while "publish_actions" is not mentioned and is granted on request.
    SocialSdk sdk(settings(
        R"({"social": {"session": {"token": "T"}, "permissions": {"user_likes": "refuse"}, "permissionError": {"code": 200, "message": "Refused"}}})"));
    std::vector<std::string> urls;
    // Replaces the network: each request is noted and answered at once with a status, a body and
    // an error text.
    sdk.transport([&](const std::string& method, const std::string& url, const SocialSdk::Params& params,
                      SocialSdk::TransportReply reply) {
        urls.push_back(method + " " + url);
        // The SDK appends the access token after the caller's own parameters, so it is the last
        // pair even when the caller passes none.
        EXPECT_EQ(params.back(), (std::pair<std::string, std::string>{"access_token", "T"}));
        reply(200, R"({"id": "post1"})", "");
    });
    record(sdk, {SocialSdk::PERMISSION_UPDATED, SocialSdk::PERMISSION_FAILED});
    Json error;
    // The last argument names the permission this request needs. It has not been granted yet, so
    // the error is produced locally and the transport is not called.
    sdk.graphRequest("me/ns:win", {}, "POST", [&](const SocialSdk::GraphResponse& r) { error = r.error; }, "publish_actions");
    rt.advance(1);
    EXPECT_EQ(error["code"], SocialSdk::ERROR_PERMISSION_MISSING);
    EXPECT_TRUE(urls.empty());
    sdk.requestPermissions("publish_actions", true);
    sdk.requestPermissions("user_likes", false);
    rt.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"permissionUpdated:publish_actions", "permissionFailed:user_likes 200 Refused"}));
    Json result;
    // The same request, now with the permission granted, goes out. The leading slash does not
    // reach the URL, which still ends in "graph/me/ns:win".
    sdk.graphRequest("/me/ns:win", {}, "POST", [&](const SocialSdk::GraphResponse& r) { result = r.result; }, "publish_actions");
    rt.advance(1);
    EXPECT_EQ(result["id"], "post1");
    const std::string base = "POST http://127.0.0.1:8090/graph/";
    // Both permission requests are posted, the refused one included. The rejected first graph
    // request leaves no trace, which makes three entries and not four.
    EXPECT_EQ(urls, (std::vector<std::string>{base + "me/permissions", base + "me/permissions", base + "me/ns:win"}));
}

TEST_F(DeviceTest, AnIosTransactionOnHoldAndTheReceiptSurviveARestart) {
    const std::string file = tempPath("zelvo-ios-state-");
    std::remove(file.c_str());
    // The default outcome is deferred with no "then", so the purchase stays on hold until
    // approveDeferred is called.
    const std::string json = R"({"iosStore": {"stateFile": ")" + file + R"(", "default": {"outcome": "deferred"}}})";
    std::string held;
    {
        IosStore store(settings(json.c_str()));
        held = store.purchase("silver");
        rt.advance(1);
        ASSERT_TRUE(store.deferredTransactions().contains(held));
    }
    IosStore again(settings(json.c_str()));
    record(again, {IosStore::PURCHASE_SUCCEEDED});
    // Approval dispatches the success event before it returns and takes the transaction off hold,
    // so a second approval of the same id returns false.
    EXPECT_TRUE(again.approveDeferred(held));
    EXPECT_FALSE(again.approveDeferred(held));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(held), std::string::npos);
    // Bought transactions make the receipt grow past the padding-free lengths: Base64 with "+",
    // "/" or "=" somewhere, which decodes to the JSON text of the pending transactions.
    std::string receipt;
    // Base64 needs no padding when the text length is a multiple of three, so one fixed receipt
    // might never show "=". Each further purchase lengthens the text; the limit of 8 stops the
    // loop if no such character turns up.
    for (int i = 0; i < 8 && receipt.find_first_of("+/=") == std::string::npos; ++i) {
        // Replaces the deferred default, so the purchases below are bought at once and enter the
        // receipt. Otherwise they would be held and it would stop growing.
        again.script("", Json::object());
        again.purchase("silver.pack_" + std::to_string(i) + "?>");
        rt.advance(1);
        receipt = again.appReceipt();
    }
    EXPECT_NE(receipt.find_first_of("+/="), std::string::npos) << receipt;
    const auto decoded = platform::core::Base64::decode(receipt);
    ASSERT_TRUE(decoded);
    const auto parsed = platform::json::parse(std::string(decoded->begin(), decoded->end()));
    ASSERT_TRUE(parsed);
    // Counts the approved transaction as well as those bought in the loop, so the receipt has to
    // cover everything pending.
    EXPECT_EQ((*parsed)["transactions"].size(), again.pendingTransactions().size());
    IosStore third(settings(json.c_str()));
    // The approval must have been saved too; otherwise the held transaction would come back as
    // deferred.
    EXPECT_TRUE(third.deferredTransactions().empty());
    std::remove(file.c_str());
}

TEST_F(DeviceTest, APaidDialogIsRecordedWithTheGraphSideWhoseIdItAnswers) {
    SocialSdk sdk(settings(R"({"social": {}})"));
    std::vector<std::string> graph;
    sdk.transport([&](const std::string& method, const std::string& url, const SocialSdk::Params& params,
                      SocialSdk::TransportReply reply) {
        std::string line = method + " " + url;
        // Parameters are written in the order sent, so the expected lines below also fix that
        // order.
        for (const auto& [k, v] : params) line += " " + k + "=" + v;
        graph.push_back(line);
        // This id becomes the payment_id of a completed dialog when the script does not give one.
        reply(200, R"({"id": "9001"})", "");
    });
    std::vector<std::string> got;
    auto pay = [&] { sdk.ui("pay", Json{{"product", "url"}}, [&](const Json& a) { got.push_back(a.dump()); }); };
    pay();
    rt.advance(1);
    sdk.script("pay", Json{{"payment_id", 5}});
    pay();
    rt.advance(1);
    // A null id drops payment_id from the answer, although the payment is still posted: it is the
    // third of the three recorded requests.
    sdk.script("pay", Json{{"payment_id", nullptr}});
    pay();
    rt.advance(1);
    sdk.script("pay", Json{{"status", "cancelled"}});
    pay();
    rt.advance(1);
    EXPECT_EQ(got, (std::vector<std::string>{R"({"status":"complete","product":"url","payment_id":"9001"})",
                                             R"({"status":"complete","product":"url","payment_id":5})",
                                             R"({"status":"complete","product":"url"})",
                                             R"({"status":"cancelled","product":"url"})"}));
    ASSERT_EQ(graph.size(), 3u);  // the completed ones
    EXPECT_EQ(graph[0], "POST http://127.0.0.1:8090/graph/me/payments product=url access_token=");
    // A scripted id is sent along with the payment and wins over the returned "9001", so the
    // answer carries the number 5.
    EXPECT_EQ(graph[1], "POST http://127.0.0.1:8090/graph/me/payments product=url access_token= payment_id=5");
}

TEST_F(DeviceTest, GameRequestDialogAndPayAnswerOnce) {
    // The two dialogs get different delays: pay answers without waiting and the game request after
    // 300 ms, so the answers come in the reverse of the call order.
    SocialSdk sdk(settings(R"({"social": {"gameRequest": {"outcome": "cancelled", "delayMs": 300},
                                          "pay": {"status": "completed", "payment_id": 77}}})"));
    std::vector<std::string> got;
    sdk.gameRequestDialog(Json{{"to", {"1", "2"}}}, [&](const SocialSdk::DialogResult& r) { got.push_back(r.outcome); });
    sdk.ui("pay", Json{{"product", "url"}}, [&](const Json& a) { got.push_back(a.dump()); });
    rt.advance(100);
    // A status other than "complete" is answered as scripted, without going to the Graph side.
    EXPECT_EQ(got, (std::vector<std::string>{R"({"status":"completed","product":"url","payment_id":77})"}));
    // Runs well past the 300 ms mark, so a repeated answer from either dialog would raise the
    // count above two.
    rt.advance(1000);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], "cancelled");
    // An empty script clears both the cancelled outcome and the delay. The dialog then finishes,
    // and its results repeat the "to" list.
    sdk.script("gameRequest", Json::object());
    sdk.gameRequestDialog(Json{{"to", {"1", "2"}}}, [&](const SocialSdk::DialogResult& r) {
        got.push_back(r.outcome + r.results.dump());
    });
    rt.advance(1);
    EXPECT_EQ(got.back(), R"(finished["1","2"])");
}
