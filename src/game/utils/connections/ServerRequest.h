#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/json/Json.h"

namespace zelvo {

class BaseResponse;

// The command route's front: maps a command name to its API path and queues it on the one
// command connection (`HTTPConnect::connect()`), whose answer is announced under the command's
// name on the answer router. Also the gate of the outgoing live events. Holds no state: make one
// for each call.
class ServerRequest {
public:
    using Json = platform::json::Json;
    // Hears of a command that failed (a transport failure, or an answer that is not a JSON
    // object) with the record {error, message}. Such a command has no answer event.
    using OnFail = std::function<void(const Json& failure)>;
    // Hears the answer of this request only (see `HTTPConnect::OnAnswer`).
    using OnAnswer = std::function<void(const std::shared_ptr<BaseResponse>& handler)>;

    static constexpr const char* USER_BY_ID = "USER_BY_ID";
    static constexpr const char* CHAKRAS = "CHAKRAS";
    static constexpr const char* CHAKRAS_CURRENT = "CHAKRAS_CURRENT";
    static constexpr const char* CHAKRAS_OPENED = "CHAKRAS_OPENED";
    static constexpr const char* CHAKRAS_BY_ID_FOR_NEW_CHAKRA = "CHAKRAS_BY_ID_FOR_NEW_CHAKRA";
    static constexpr const char* TRANSACTION_GIFT_ACCEPT = "TRANSACTION_GIFT_ACCEPT";
    static constexpr const char* USER_CHAINS = "USER_CHAINS";
    static constexpr const char* LOAD_FRIEND_RESUME_CHAIN = "LOAD_FRIEND_RESUME_CHAIN";
    static constexpr const char* OPONENTS = "OPONENTS";
    static constexpr const char* SEND_SILVER = "SEND_SILVER";
    static constexpr const char* ASK_SILVER = "ASK_SILVER";
    static constexpr const char* SEND_GIFT_AMULET = "SEND_GIFT_AMULET";
    static constexpr const char* SCORES_DAILY = "SCORES_DAILY";
    static constexpr const char* SCORES_WEEKLY = "SCORES_WEEKLY";
    static constexpr const char* SCORES_ALL_TIME = "SCORES_ALL_TIME";
    static constexpr const char* SCORES_FRIENDS = "SCORES_FRIENDS";
    static constexpr const char* STORES = "STORES";
    static constexpr const char* STORE_SILVER = "STORE_SILVER";
    static constexpr const char* BUY_PACKAGE = "BUY_PACKAGE";
    static constexpr const char* STORES_AMULET_ACTIVATE = "STORES_AMULET_ACTIVATE";
    static constexpr const char* STORES_AMULET_DEACTIVATE = "STORES_AMULET_DEACTIVATE";
    static constexpr const char* SOUND_OFF = "SOUND_OFF";
    static constexpr const char* SOUND_ON = "SOUND_ON";
    static constexpr const char* MUSIC_OFF = "MUSIC_OFF";
    static constexpr const char* MUSIC_ON = "MUSIC_ON";
    static constexpr const char* LOG = "LOG";
    static constexpr const char* VADAR = "VADAR";
    static constexpr const char* DAILY = "DAILY";
    static constexpr const char* CHAKRAS_BY_USER = "CHAKRAS_BY_USER";
    static constexpr const char* CHAKRAS_BY_ID = "CHAKRAS_BY_ID";
    static constexpr const char* SCORES_MY_PLACES = "SCORES_MY_PLACES";
    static constexpr const char* PAYMENT_CHECK_STATUS_BUY_SILVER = "PAYMENT_CHECK_STATUS_BUY_SILVER";
    static constexpr const char* PAYMENT_CHECK_STATUS_BUY_X_BUTTON = "PAYMENT_CHECK_STATUS_BUY_X_BUTTON";
    static constexpr const char* PAYMENT_CHECK_STATUS_BUY_SPINS = "PAYMENT_CHECK_STATUS_BUY_SPINS";
    static constexpr const char* PAYMENT_CHECK_STATUS_BUY_ITEM = "PAYMENT_CHECK_STATUS_BUY_ITEM";

    // The field that "chain_request" always carries: the event its answer comes back as.
    static constexpr const char* CHAIN_REQUEST_CALLBACK = "chan_request_response_test";

    // Queues the command with its parameters (an object; a parameter that fills a path segment
    // is sent among the parameters too). For the four score boards a non-empty `href` is the
    // next page's full link, queued as it is with no parameters, when it points at the API
    // base's scheme, host and port; a link to anywhere else is dropped with a log (and
    // `onFail`), so the access token goes only to the game server. A name outside the table
    // queues nothing. A sender that must tie the answer to its own request gives `onAnswer`
    // (called with that request's handler after the handler has run; every listener of the
    // command still hears the answer event) and, when its handlers need it, a `context` that
    // both handlers of this request get. A failed request calls `onFail` and not `onAnswer`.
    void newRequest(const std::string& command, const Json& vars = Json::object(), OnFail onFail = {},
                    OnAnswer onAnswer = {}, std::any context = {}) const;

    // Passes one of the outgoing live events to the live channel; any other name is dropped.
    // "chain_request" gets `callback` = "chan_request_response_test" (without a payload, the
    // payload is an object holding only that). Without a live channel the event is dropped.
    void newSocketRequest(const std::string& event, Json vars = nullptr) const;

    // Whether a full link points at the API base's scheme, host and port.
    static bool sameOrigin(const std::string& link, const std::string& base);
};

}  // namespace zelvo
