#include "platform/device/SocialSdk.h"

#include <sstream>

namespace platform::device {

using namespace platform::json;

namespace {
std::vector<std::string> splitComma(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        auto b = item.find_first_not_of(' ');
        auto e = item.find_last_not_of(' ');
        if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
    }
    return out;
}

Json notSupported() { return Json{{"code", SocialSdk::ERROR_NOT_SUPPORTED}, {"message", "not supported"}}; }
}  // namespace

// Defined with the HTTP client, in SocialSdkTransport.cpp.
SocialSdk::Transport defaultGraphTransport();

SocialSdk::SocialSdk(const DeviceSettings& settings) {
    const Json& s = settings.section("social");
    supported_ = readBool(s, "supported", true);
    graphBase_ = readText(s, "graphBase", "http://127.0.0.1:8090/graph/");
    scripts_ = s;
    if (const Json* session = find(s, "session"); session && session->is_object()) {
        token_ = readText(*session, "token");
        if (const Json* perms = find(*session, "permissions"); perms && perms->is_array())
            for (const auto& p : *perms) permissions_.insert(toText(p));
    }
    transport_ = defaultGraphTransport();
}

SocialSdk::~SocialSdk() { life_.reset(); }

const Json& SocialSdk::scriptOf(const std::string& section) const {
    static const Json empty = Json::object();
    const Json* s = find(scripts_, section);
    return s && s->is_object() ? *s : empty;
}

void SocialSdk::init(const std::string& appId, const std::string& /*productId*/) { appId_ = appId; }

void SocialSdk::addPermissions(const std::string& commaList) {
    for (auto& p : splitComma(commaList)) permissions_.insert(p);
}

void SocialSdk::login(const std::string& permissions, std::function<void(LoginOutcome)> done) {
    if (!supported_) {
        answers_.schedule(0, [done] { done(LoginOutcome::Failed); });
        return;
    }
    const Json& script = scriptOf("login");
    const std::string outcome = readText(script, "outcome", "loggedIn");
    const std::string token = readText(script, "token", "stand-in-social-token");
    answers_.schedule(script, [this, outcome, token, permissions, done] {
        if (outcome == "loggedIn") {
            token_ = token;
            addPermissions(permissions);
            done(LoginOutcome::LoggedIn);
        } else if (outcome == "loggedOut") {
            token_.clear();
            done(LoginOutcome::LoggedOut);
        } else if (outcome == "cancelled") {
            done(LoginOutcome::Cancelled);
        } else {
            done(LoginOutcome::Failed);
        }
    });
}

void SocialSdk::logout() {
    token_.clear();
    permissions_.clear();
}

void SocialSdk::requestProfile(const std::string& fields, GraphCallback done) {
    graphRequest("me", {{"fields", fields}}, "GET", std::move(done));
}

void SocialSdk::graphRequest(const std::string& path, Params params, const std::string& method, GraphCallback done,
                             const std::string& neededPermission) {
    if (!supported_) {
        answers_.schedule(0, [done] { done({Json(), notSupported(), Json()}); });
        return;
    }
    if (!neededPermission.empty() && !permissions_.count(neededPermission)) {
        answers_.schedule(0, [done, neededPermission] {
            done({Json(), Json{{"code", ERROR_PERMISSION_MISSING}, {"message", "permission missing: " + neededPermission}},
                  Json()});
        });
        return;
    }
    bool hasToken = false;
    for (auto& [k, v] : params) hasToken = hasToken || k == "access_token";
    if (!hasToken) params.emplace_back("access_token", token_);
    std::string p = path;
    while (!p.empty() && p.front() == '/') p.erase(p.begin());
    const std::string url = graphBase_ + p;
    std::weak_ptr<void> alive = life_;
    transport_(method, url, params, [alive, done](int status, const std::string& body, const std::string& error) {
        if (alive.expired()) return;
        GraphResponse r;
        if (!error.empty()) {
            r.error = Json{{"code", -2}, {"message", error}};
        } else if (auto parsed = parse(body); !parsed) {
            r.error = Json{{"code", -3}, {"message", "malformed Graph answer (HTTP " + std::to_string(status) + ")"}};
        } else if (const Json* e = find(*parsed, "error"); e && !e->is_null()) {
            r.error = Json{{"code", readInt(*e, "code")}, {"message", readText(*e, "message")}};
            r.full = *parsed;
        } else {
            r.full = *parsed;
            const Json* data = find(*parsed, "data");
            r.result = data && data->is_array() ? *data : *parsed;
        }
        done(r);
    });
}

void SocialSdk::requestPermissions(const std::string& permissions, bool /*publish*/) {
    const Json& script = scriptOf("permissions");
    bool granted = supported_;
    for (auto& p : splitComma(permissions))
        if (readText(script, p, "grant") != "grant") granted = false;
    const Json& error = scriptOf("permissionError");
    const PermissionEvent failure{permissions, supported_ ? readInt(error, "code", 0) : ERROR_NOT_SUPPORTED,
                                  supported_ ? readText(error, "message") : "not supported"};
    answers_.schedule(0, [this, granted, permissions, failure] {
        if (!supported_) {
            dispatchEventWith(PERMISSION_FAILED, false, failure);
            return;
        }
        if (granted) addPermissions(permissions);
        // The Graph side learns the outcome too, so "me/permissions" tells the same story; the
        // event follows its answer, whatever that answer is.
        auto names = splitComma(permissions);
        auto remaining = std::make_shared<std::size_t>(names.size());
        std::weak_ptr<void> alive = life_;
        auto finish = [this, alive, granted, permissions, failure, remaining] {
            if (alive.expired() || --*remaining > 0) return;
            if (granted)
                dispatchEventWith(PERMISSION_UPDATED, false, PermissionEvent{permissions, 0, {}});
            else
                dispatchEventWith(PERMISSION_FAILED, false, failure);
        };
        if (names.empty()) {
            ++*remaining;
            finish();
            return;
        }
        for (const auto& name : names)
            transport_("POST", graphBase_ + "me/permissions",
                       {{"permission", name}, {"status", granted ? "granted" : "declined"}, {"access_token", token_}},
                       [finish](int, const std::string&, const std::string&) { finish(); });
    });
}

void SocialSdk::gameRequestDialog(const Json& request, std::function<void(const DialogResult&)> done) {
    gameRequests_.push_back(request);
    const Json& script = scriptOf("gameRequest");
    if (supported_) reportGameRequest(request, readText(script, "outcome", "finished"));
    DialogResult r;
    r.outcome = supported_ ? readText(script, "outcome", "finished") : "failed";
    if (r.outcome == "finished") {
        const Json* results = find(script, "results");
        r.results = results && results->is_array() ? *results : (isSet(request, "to") ? request["to"] : Json::array());
    } else if (r.outcome == "cancelled") {
        r.code = 4201;
        r.message = "User canceled the dialog";
    } else {
        r.code = supported_ ? readInt(script, "code", 1) : ERROR_NOT_SUPPORTED;
        r.message = supported_ ? readText(script, "message", "dialog failed") : "not supported";
    }
    if (!supported_) {
        answers_.schedule(0, [done, r] { done(r); });
        return;
    }
    answers_.schedule(script, [done, r] { done(r); });
}

void SocialSdk::reportGameRequest(const Json& request, const std::string& outcome) {
    // The Graph side learns of each dialog shown, so a test of the whole program can read what
    // the player was asked to send; nobody waits for its answer.
    std::string to;
    if (const Json* list = find(request, "to"); list && list->is_array())
        for (const auto& id : *list) to += (to.empty() ? "" : ",") + toText(id);
    Params form{{"message", readText(request, "message")}, {"title", readText(request, "title")},
                {"data", readText(request, "data")},       {"to", to},
                {"action_type", readText(request, "action_type")},
                {"object_id", readText(request, "object_id")}, {"outcome", outcome},
                {"access_token", token_}};
    transport_("POST", graphBase_ + "me/apprequests", form, [](int, const std::string&, const std::string&) {});
}

void SocialSdk::share(const std::string&, const std::string&, const std::string&, std::function<void()> done) {
    if (!done) return;
    answers_.schedule(supported_ ? scriptOf("share") : Json::object(), [done] { done(); });
}

void SocialSdk::ui(const std::string& method, const Json& params, std::function<void(const Json&)> done) {
    if (supported_ && method == "pay") {
        pay(params, std::move(done));
        return;
    }
    const Json answer = supported_ ? Json{{"status", "fail"}, {"error", Json{{"message", "unknown dialog " + method}}}}
                                   : Json{{"status", "fail"}, {"error", notSupported()}};
    answers_.schedule(0, [done, answer] { done(answer); });
}

void SocialSdk::pay(const Json& params, std::function<void(const Json&)> done) {
    const Json& script = scriptOf("pay");
    const std::string status = readText(script, "status", "complete");
    // A script's "payment_id": null leaves the id out of the answer.
    const bool omitId = present(script, "payment_id") && script["payment_id"].is_null();
    const Json scriptedId = isSet(script, "payment_id") ? script["payment_id"] : Json();
    const std::string product = readText(params, "product");
    answers_.schedule(script, [this, status, omitId, scriptedId, product, done] {
        Json answer{{"status", status}};
        if (!product.empty()) answer["product"] = product;
        if (status != "complete") {
            if (!scriptedId.is_null()) answer["payment_id"] = scriptedId;
            done(answer);
            return;
        }
        // The Graph side learns of the payment, so the game server can look it up by its id.
        Params form{{"product", product}, {"access_token", token_}};
        if (!scriptedId.is_null()) form.emplace_back("payment_id", toText(scriptedId));
        std::weak_ptr<void> alive = life_;
        transport_("POST", graphBase_ + "me/payments", form,
                   [alive, answer, omitId, scriptedId, done](int, const std::string& body, const std::string& error) mutable {
                       if (alive.expired()) return;
                       Json id = scriptedId;
                       if (auto parsed = parse(body); error.empty() && parsed && isSet(*parsed, "id") && id.is_null())
                           id = (*parsed)["id"];
                       if (!omitId && !id.is_null()) answer["payment_id"] = id;
                       done(answer);
                   });
    });
}

}  // namespace platform::device
