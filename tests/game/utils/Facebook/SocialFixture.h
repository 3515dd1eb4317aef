#pragma once
// The social-network facade and its requests on the virtual clock: the application object with
// the SDK stand-in, whose Graph requests go to a scripted Graph instead of HTTP. Each request the
// Graph receives is recorded; its answer, chosen by the test's `graph` function, arrives on the
// loop's next turn (or never, when the function holds it).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "platform/core/Runtime.h"
#include "platform/device/SocialSdk.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo::test {

class SocialFixture : public ::testing::Test {
protected:
    using Json = platform::json::Json;
    using Sdk = platform::device::SocialSdk;
    static constexpr const char* TOKEN = "facade-token-5150";
    static constexpr const char* PAGE = "777000";

    struct Call {
        std::string method;
        std::string path;  // after the Graph base
        Sdk::Params params;
        std::string param(const std::string& name) const {
            for (const auto& [k, v] : params)
                if (k == name) return v;
            return "";
        }
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string error;  // a transport failure
    };
    static Answer body(std::string text) { return {200, std::move(text), ""}; }
    static Answer unreachable() { return {0, "", "Couldn't connect to server"}; }

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    std::unique_ptr<Zelvo> app;
    std::vector<Call> calls;
    // The answer to a request, or none to hold it. The permission outcomes the SDK reports to
    // the Graph (POST me/permissions) are answered before this is asked.
    std::function<std::optional<Answer>(const Call&)> graph = [](const Call&) { return std::optional<Answer>(); };

    void SetUp() override { make(Json::array()); }
    void TearDown() override {
        app.reset();
        rt.runPosted();
    }

    // The application object afresh, its SDK session holding `permissions`.
    void make(const Json& permissions) {
        app.reset();
        calls.clear();
        ZelvoSettings settings;
        settings.fanPageId = PAGE;
        settings.devices = Json{{"social", {{"session", {{"token", "sdk-token"}, {"permissions", permissions}}}}}};
        app = std::make_unique<Zelvo>(director, settings);
        app->initGameClasses();
        facebook().access_token(TOKEN);
        sdk().transport([this](const std::string& method, const std::string& url, const Sdk::Params& params,
                               Sdk::TransportReply reply) {
            Call call{method, url.substr(sdk().graphBase().size()), params};
            calls.push_back(call);
            std::optional<Answer> answer;
            if (method == "POST" && call.path == "me/permissions") answer = body(R"({"success": true})");
            else answer = graph(call);
            if (answer) rt.post([reply, a = *answer] { reply(a.status, a.body, a.error); });
        });
    }

    FacebookConnect& facebook() { return *app->facebook(); }
    Sdk& sdk() { return app->socialSdk(); }

    // Runs the loop until the stand-in's and the Graph's answers are all in.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            rt.runPosted();
            rt.advance(1);
        }
    }
    // The Graph requests other than the SDK's own permission and game-request reports, as
    // "METHOD path".
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (!(c.method == "POST" && (c.path == "me/permissions" || c.path == "me/apprequests")))
                out.push_back(c.method + " " + c.path);
        return out;
    }
    // How many permission requests the SDK was asked for (each reports one name here).
    int permissionRequests() const {
        int n = 0;
        for (const auto& c : calls) n += c.method == "POST" && c.path == "me/permissions";
        return n;
    }
};

}  // namespace zelvo::test
