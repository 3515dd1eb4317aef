#pragma once
// The payment roads on the virtual clock: the application object with the device stand-ins of
// the platform a test chooses, a game screen for the payment error window, a scripted transport
// for the game server, and a responder that records what it is told.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "game/utils/connections/FakeTransport.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/errors/server/payment/PaymentsErrorController.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/globals/StorePackage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/StorePurchases.h"

namespace zelvo::test {

// Records each call with its record, and what had been logged and shown by then.
class RecordingResponder : public IPaymentResponder {
public:
    struct Call {
        std::string kind;
        platform::json::Json result;
        std::size_t logsBefore = 0;
        bool windowBefore = false;
    };
    std::function<std::size_t()> logs = [] { return std::size_t{0}; };
    std::function<bool()> window = [] { return false; };
    std::vector<Call> calls;

    void onSuccess(const platform::json::Json& r, const std::shared_ptr<IPaymentProcessor>&) override { add("success", r); }
    void onFail(const platform::json::Json& r, const std::shared_ptr<IPaymentProcessor>&) override { add("fail", r); }
    void onDeferred(const platform::json::Json& r, const std::shared_ptr<IPaymentProcessor>&) override { add("deferred", r); }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.kind);
        return out;
    }

private:
    void add(const char* kind, const platform::json::Json& r) { calls.push_back({kind, r, logs(), window()}); }
};

// A package of one store product id (both stores) and, when given, the pay dialog's product object.
inline std::shared_ptr<StorePackage> package(const std::string& storeId, const std::string& url = "") {
    platform::json::Json record{{"id", 401}, {"apple_in_app_id", storeId}, {"google_play_id", storeId}};
    if (!url.empty()) record["url_package"] = url;
    return std::make_shared<StorePackage>(record);
}

class PaymentFixture : public ::testing::Test {
protected:
    using Json = platform::json::Json;
    static constexpr const char* BASE = "http://127.0.0.1:9/api/";
    static constexpr const char* TOKEN = "tok-payments";

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    std::unique_ptr<Zelvo> app;
    std::shared_ptr<GameMain> screen;

    void SetUp() override {
        fake = std::make_shared<FakeTransport>();
        installed_.emplace(fake);
        previousBase_ = HTTPConnect::serverPath();
        HTTPConnect::serverPath(BASE);
        MainServerVars::user().auth_key(TOKEN);
        StorePurchases::getInstance().reset();
    }
    void TearDown() override {
        fake->failAll();
        rt.runPosted();
        if (screen) screen->dispose();
        screen.reset();
        app.reset();
        installed_.reset();
        HTTPConnect::serverPath(previousBase_);
        MainServerVars::user().auth_key("");
        StorePurchases::getInstance().reset();
    }

    // The application object of a device ("iphone" or "android") with its stand-ins' settings,
    // its stores made, and a game screen.
    void device(const std::string& platformName, Json devices = Json::object()) {
        ZelvoSettings settings;
        settings.devices = std::move(devices);
        app = std::make_unique<Zelvo>(director, settings);
        app->platform(platformName);
        app->prepareStoreBilling();
        rt.advance(1);  // the billing service is ready
        screen = std::make_shared<GameMain>();
        screen->preInit();
    }

    std::shared_ptr<RecordingResponder> responder() {
        auto r = std::make_shared<RecordingResponder>();
        r->logs = [this] { return logsSent().size(); };
        r->window = [this] { return errorWindow() != nullptr; };
        return r;
    }

    static std::shared_ptr<StorePackage> package(const std::string& storeId, const std::string& url = "") {
        return test::package(storeId, url);
    }

    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // The transfers to a path ending in `end`, in order.
    std::vector<std::size_t> requestsTo(const std::string& end) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (endsWith(fake->request(i).url, end)) found.push_back(i);
        return found;
    }
    // The form of transfer i as an object.
    Json form(std::size_t i) const {
        Json record = Json::object();
        for (const auto& [k, v] : fake->request(i).form) record[k] = v;
        return record;
    }
    // The log records sent so far, each {category, type, priority, message (decoded)}.
    std::vector<Json> logsSent() const {
        std::vector<Json> logs;
        for (auto i : requestsTo("logs")) {
            Json record = form(i);
            if (auto message = platform::json::parse(record.value("message", ""))) record["message"] = *message;
            logs.push_back(record);
        }
        return logs;
    }
    std::vector<std::string> logErrors() const {
        std::vector<std::string> out;
        for (const auto& l : logsSent())
            out.push_back(l["message"].is_object() && l["message"].contains("error") ? l["message"]["error"].get<std::string>()
                                                                                   : "record p" + l["priority"].get<std::string>());
        return out;
    }
    std::shared_ptr<PaymentsErrorController> errorWindow() const {
        if (!screen) return nullptr;
        return std::dynamic_pointer_cast<PaymentsErrorController>(
            screen->popupWindows()->checkExist(PopupKind::of<PaymentsErrorController>()));
    }

    // Lets the stand-ins answer and the log queue run (each log is answered as the server does).
    void settle(int rounds = 6) {
        for (int i = 0; i < rounds; ++i) {
            rt.advance(1);
            for (auto l : requestsTo("logs")) fake->answer(l, 200, R"({"data": {"logged": true}})");
            rt.runPosted();
        }
    }

    // How the game server ends a verification transfer.
    struct Reply {
        enum Kind { Body, Status500, Transport, Never } kind = Body;
        std::string body = R"({"data": {"status": "success"}})";
    };
    static Reply body(std::string text) { return {Reply::Body, std::move(text)}; }
    void reply(std::size_t i, const Reply& r) {
        switch (r.kind) {
        case Reply::Body: fake->answer(i, 200, r.body); break;
        case Reply::Status500: fake->answer(i, 500, "Internal error"); break;
        case Reply::Transport: fake->fail(i); break;
        case Reply::Never: break;
        }
        rt.runPosted();
    }
    // Answers every open transfer to `end` as `r` says, until none is left (at most `rounds`).
    void replyAll(const std::string& end, const Reply& r, int rounds = 6) {
        for (int n = 0; n < rounds; ++n) {
            settle(1);
            for (auto i : requestsTo(end))
                if (fake->at(i).open()) reply(i, r);
        }
        settle();
    }

private:
    std::optional<InstalledTransport> installed_;
    std::string previousBase_;
};

}  // namespace zelvo::test
