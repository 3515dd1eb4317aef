/*
 * Turns a command name and its variables into a request. `newRequest` finds the name in a fixed
 * route table, builds the path and hands it to the HTTP connection's queue; `newSocketRequest`
 * passes an event to the live socket if it is on the outgoing list. Names outside the table or
 * list are dropped without any callback. A paged command may follow a next-page link instead, but
 * only one with the same origin as the API base, because the connection adds the access token to
 * what it sends.
 */
#include "utils/connections/ServerRequest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/core/Runtime.h"
#include "platform/net/Redact.h"
#include "platform/net/UrlEncoding.h"
#include "utils/DebugTrace.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/Log.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// Where a command goes: a fixed path, or a fixed part followed by one parameter's value.
struct Route {
    const char* path;
    const char* segment = nullptr;
    // A score board: a non-empty `href` is the next page's link.
    bool paged = false;
};

const std::unordered_map<std::string, Route>& routes() {
    using R = ServerRequest;
    // Several commands share a path, such as the four payment checks; they differ by the name
    // under which the connection routes their answers.
    static const std::unordered_map<std::string, Route> table{
        {R::USER_BY_ID, {"users/", "id"}},
        {R::CHAKRAS, {"chakras"}},
        {R::CHAKRAS_CURRENT, {"chakras/current"}},
        {R::CHAKRAS_OPENED, {"chakras/opened-chakras"}},
        {R::CHAKRAS_BY_ID_FOR_NEW_CHAKRA, {"chakras/", "chakra_id"}},
        {R::TRANSACTION_GIFT_ACCEPT, {"transactions/accept/", "transaction_id"}},
        {R::USER_CHAINS, {"user-chains/", "id"}},
        {R::LOAD_FRIEND_RESUME_CHAIN, {"user-chains/", "id"}},
        {R::OPONENTS, {"opponents/", "id"}},
        {R::SEND_SILVER, {"silvers/send"}},
        {R::ASK_SILVER, {"silvers/request"}},
        {R::SEND_GIFT_AMULET, {"amulets/gift-amulet"}},
        {R::SCORES_DAILY, {"scores/get-scores-day", nullptr, true}},
        {R::SCORES_WEEKLY, {"scores/get-scores-weekly", nullptr, true}},
        {R::SCORES_ALL_TIME, {"scores/get-scores-all-time", nullptr, true}},
        {R::SCORES_FRIENDS, {"scores/get-friends-scores", nullptr, true}},
        {R::STORES, {"stores/", "shop_id"}},
        {R::STORE_SILVER, {"stores/", "shop_id"}},
        {R::BUY_PACKAGE, {"stores/buy-package/", "id"}},
        {R::STORES_AMULET_ACTIVATE, {"amulets/activate/", "id"}},
        {R::STORES_AMULET_DEACTIVATE, {"amulets/deactivate/", "id"}},
        {R::SOUND_OFF, {"sounds/off"}},
        {R::SOUND_ON, {"sounds/on"}},
        {R::MUSIC_OFF, {"musics/off"}},
        {R::MUSIC_ON, {"musics/on"}},
        {R::LOG, {"logs"}},
        {R::VADAR, {"vadar"}},
        {R::DAILY, {"bonuses/daily"}},
        {R::CHAKRAS_BY_USER, {"chakras/by-user"}},
        {R::CHAKRAS_BY_ID, {"chakras/", "id"}},
        {R::SCORES_MY_PLACES, {"scores/my-places"}},
        {R::PAYMENT_CHECK_STATUS_BUY_SILVER, {"payments/check-status/", "id"}},
        {R::PAYMENT_CHECK_STATUS_BUY_X_BUTTON, {"payments/check-status/", "id"}},
        {R::PAYMENT_CHECK_STATUS_BUY_SPINS, {"payments/check-status/", "id"}},
        {R::PAYMENT_CHECK_STATUS_BUY_ITEM, {"payments/check-status/", "id"}},
    };
    return table;
}

// The size is written out and must follow the list: too small does not compile, and too large adds
// empty names that `newSocketRequest` would accept as events.
constexpr std::array<std::string_view, 14> OUTGOING_EVENTS{
    "user_info",         "chain_request", "invite_to_chain_response", "chain_failure",
    "chain_fail_waiting", "close_chain",  "close_chain_request",      "message",
    "chain_zelvo_point", "resume_chain",  "zelvo_balance_change",     "zelvo_reel_win",
    "big_win",           "chakra_open",
};

// Scheme, host and port of an absolute http(s) link, lower-cased, with the scheme's default
// port filled in; none for anything else (also for a link with user information, whose host is
// not what it seems to be).
struct Origin {
    std::string scheme, host, port;
    // Compares the three texts exactly, so `originOf` has to bring them to one form first.
    bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(std::string_view link) {
    const auto colon = link.find("://");
    // A relative link has no scheme and so no origin, which makes `sameOrigin` refuse it.
    if (colon == std::string_view::npos) return std::nullopt;
    Origin o;
    o.scheme = std::string(link.substr(0, colon));
    std::transform(o.scheme.begin(), o.scheme.end(), o.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (o.scheme != "http" && o.scheme != "https") return std::nullopt;
    std::string_view rest = link.substr(colon + 3);
    // The authority ends at the first "/", "?" or "#"; with none of them, `substr` takes all that
    // is left.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority, port;
    // The last colon starts the port unless a "]" follows it: in "[::1]" it belongs to the IPv6
    // address, while "[::1]:8080" splits into host "[::1]" and port "8080".
    if (const auto at = authority.rfind(':');
        at != std::string_view::npos && authority.find(']', at) == std::string_view::npos) {
        host = authority.substr(0, at);
        port = authority.substr(at + 1);
    }
    if (host.empty()) return std::nullopt;
    o.host = std::string(host);
    std::transform(o.host.begin(), o.host.end(), o.host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An https link to "Host" without a port and one to "host:443" both end up as https, host, 443
    // and compare equal.
    o.port = port.empty() ? (o.scheme == "https" ? "443" : "80") : std::string(port);
    return o;
}

// Posting keeps the sender from being called back inside its own `newRequest`; without a runtime
// the callback runs at once. The lambda copies both arguments, as the references may be gone when
// it runs.
void reportLater(const ServerRequest::OnFail& onFail, const pj::Json& failure) {
    if (!onFail) return;
    if (auto* runtime = platform::core::Runtime::current())
        runtime->post([onFail, failure] { onFail(failure); });
    else
        onFail(failure);
}

}  // namespace

bool ServerRequest::sameOrigin(const std::string& link, const std::string& base) {
    const auto a = originOf(link);
    const auto b = originOf(base);
    // Both links must have an origin: two that cannot be read do not count as equal, and while the
    // API base has none every next-page link is refused.
    return a && b && *a == *b;
}

void ServerRequest::newRequest(const std::string& command, const Json& vars, OnFail onFail, OnAnswer onAnswer,
                               std::any context) const {
    const auto& table = routes();
    const auto it = table.find(command);
    if (it == table.end()) return;
    const Route& route = it->second;
    const Json params = vars.is_object() ? vars : Json::object();

    if (route.paged) {
        const std::string href = pj::readText(params, "href");
        if (!href.empty()) {
            if (!sameOrigin(href, HTTPConnect::serverPath())) {
                // The link may carry secrets in its query, so only this redacted text goes to the
                // trace and the log.
                const std::string shown = platform::net::redactSecrets(href);
                DebugTrace::write("next-page link refused for " + command + ": " + shown);
                // This comes back into `newRequest` as the command LOG, whose route is not paged,
                // so it cannot reach this branch again.
                Log::sendLogToServer(Log::CATEGORY_CLIENT,
                                     Json{{"message", "NextPageLinkRefused"}, {"command", command}, {"href", shown}},
                                     Log::TYPE_RESPONSE, 5);
                reportLater(onFail, Json{{"error", 0}, {"message", "next-page link refused"}});
                return;
            }
            // The caller's other variables are not sent: the link's own query stays as it is, and
            // the connection adds just `access_token` and `cc`.
            HTTPConnect::connect().Request(command, href, Json::object(), std::string(), std::move(onFail),
                                           std::move(onAnswer), std::move(context));
            return;
        }
    }

    std::string path = route.path;
    // `params` is still passed on whole, so the value is sent twice: USER_BY_ID with id "7" asks
    // for "users/7" and also has id=7 among its query variables.
    if (route.segment) path += platform::net::percentEncode(pj::readText(params, route.segment));
    HTTPConnect::connect().Request(command, path, params, std::nullopt, std::move(onFail), std::move(onAnswer),
                                   std::move(context));
}

void ServerRequest::newSocketRequest(const std::string& event, Json vars) const {
    if (std::find(OUTGOING_EVENTS.begin(), OUTGOING_EVENTS.end(), event) == OUTGOING_EVENTS.end()) return;
    if (event == "chain_request") {
        if (!vars.is_object()) vars = Json::object();
        // Replaces any `callback` the caller gave; variables that are not an object were swapped
        // for an empty one above, so that the field can be set.
        vars["callback"] = CHAIN_REQUEST_CALLBACK;
    }
    SoketIoClient* socket = SoketConnect::socket();
    // The event is not kept for later; a caller that needs it delivered has to send it again once
    // the channel exists.
    if (!socket) {
        DebugTrace::write("live event " + event + " dropped: no live channel yet");
        return;
    }
    socket->sendRequest(event, vars);
}

}  // namespace zelvo
