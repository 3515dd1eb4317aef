#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/ScriptedAnswers.h"

namespace platform::device {

// The social network's SDK, as a stand-in: native login with its four outcomes, the session's
// access token, Graph requests sent as real HTTP to a configurable Graph base, permission requests
// with their events, the game-request dialog, the native share and the pay dialog.
//
// Settings section "social":
//   "supported": true, "graphBase": "http://127.0.0.1:PORT/graph/",
//   "session": {"token": "...", "permissions": [...]}          a user already logged in at start
//   "login": {"outcome": "loggedIn"|"loggedOut"|"cancelled"|"failed", "token": "...", timing}
//   "permissions": {"<name>": "grant"|"refuse"}                  outcome of permission requests
//   "permissionError": {"code": N, "message": "..."}            what a failed permission request reports
//   "gameRequest": {"outcome": "finished"|"cancelled"|"failed", "results": [...], timing}
//   "pay": {"status": "complete", "payment_id": N, timing}       "payment_id": null leaves it out
//   "share": {timing}
// Every call answers exactly once (or never, when its script says so), never inside the call.
// When the SDK is not supported every call still answers once, as a failure. The access token
// is never printed.
class SocialSdk : public platform::core::EventDispatcher {
public:
    enum class LoginOutcome { LoggedIn, LoggedOut, Cancelled, Failed };

    // data: PermissionEvent
    static constexpr const char* PERMISSION_UPDATED = "permissionUpdated";
    static constexpr const char* PERMISSION_FAILED = "permissionFailed";

    // What a permission event carries: the permissions asked for (comma-separated) and, for a
    // failure, the SDK's error code and message (0 and empty when it gives none).
    struct PermissionEvent {
        std::string permissions;
        int errorCode = 0;
        std::string errorMessage;
    };

    // The SDK's error code for a Graph request that lacks its publish permission.
    static constexpr int ERROR_PERMISSION_MISSING = 8;
    static constexpr int ERROR_NOT_SUPPORTED = -1;

    // A Graph answer: `result` is the answer's "data" list when it has one, else the answer;
    // `error` is null on success, else {code, message}; `full` is the whole answer (paging).
    struct GraphResponse {
        Json result;
        Json error;
        Json full;
    };
    using GraphCallback = std::function<void(const GraphResponse&)>;
    using Params = std::vector<std::pair<std::string, std::string>>;

    // How Graph requests travel: method, URL, parameters, and the answer (HTTP status, body,
    // transport error text). The default is the platform's HTTP client.
    using TransportReply = std::function<void(int status, const std::string& body, const std::string& error)>;
    using Transport = std::function<void(const std::string& method, const std::string& url, const Params& params,
                                         TransportReply reply)>;

    explicit SocialSdk(const DeviceSettings& settings = DeviceSettings::global());
    ~SocialSdk() override;

    bool isSupported() const { return supported_; }
    void init(const std::string& appId, const std::string& productId);
    const std::string& appId() const { return appId_; }

    bool isLoggedIn() const { return !token_.empty(); }
    const std::string& accessToken() const { return token_; }
    const std::set<std::string>& grantedPermissions() const { return permissions_; }

    // Native login with comma-separated read (or publish) permissions.
    void login(const std::string& permissions, std::function<void(LoginOutcome)> done);
    void logout();
    // The own profile ("me" with the given fields).
    void requestProfile(const std::string& fields, GraphCallback done);

    // A Graph request. `access_token` is added when the caller did not give one. A request that
    // names a permission the session lacks fails with ERROR_PERMISSION_MISSING without going out.
    void graphRequest(const std::string& path, Params params, const std::string& method, GraphCallback done,
                      const std::string& neededPermission = "");

    // Asks for more permissions; answers with PERMISSION_UPDATED or PERMISSION_FAILED.
    void requestPermissions(const std::string& permissions, bool publish);
    // The SDK's graph dialog; the stand-in shows nothing.
    void openGraphDialog(const std::string&, const std::string&, const std::string&, const std::string&) {}

    // The game-request dialog: outcome "finished" (with the recipients), "cancelled" or "failed".
    // Each dialog shown is also reported to the Graph side (POST "me/apprequests": message,
    // title, data, to as a comma list, action_type, object_id, outcome), unanswered.
    struct DialogResult {
        std::string outcome;
        Json results;
        int code = 0;
        std::string message;
    };
    void gameRequestDialog(const Json& request, std::function<void(const DialogResult&)> done);
    // The records of the game-request dialogs opened so far, oldest first (tests read what a
    // player would have been shown).
    const std::vector<Json>& gameRequests() const { return gameRequests_; }
    // The native share of a message with a picture and a link; answers once, without an outcome.
    void share(const std::string& message, const std::string& pictureUrl, const std::string& link,
               std::function<void()> done = nullptr);
    // A named dialog such as "pay"; answers once with the dialog's record ({status, payment_id}).
    // A completed payment is recorded with the Graph side first ("me/payments" with the product
    // and the script's payment id, if any), whose answer gives the payment id.
    void ui(const std::string& method, const Json& params, std::function<void(const Json&)> done);

    // Tests: replace a script section, or the transport.
    void script(const std::string& section, Json script) { scripts_[section] = std::move(script); }
    void transport(Transport t) { transport_ = std::move(t); }
    const std::string& graphBase() const { return graphBase_; }

    // Lets an answer that arrives after this object is gone be dropped.
    std::weak_ptr<void> lifeToken() const { return life_; }

private:
    const Json& scriptOf(const std::string& section) const;
    void pay(const Json& params, std::function<void(const Json&)> done);
    void addPermissions(const std::string& commaList);
    // Tells the Graph side ("me/apprequests") of a game-request dialog shown and its outcome.
    void reportGameRequest(const Json& request, const std::string& outcome);

    bool supported_;
    std::string graphBase_;
    Json scripts_;
    std::string appId_;
    std::string token_;
    std::set<std::string> permissions_;
    Transport transport_;
    std::vector<Json> gameRequests_;
    ScriptedAnswers answers_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace platform::device
