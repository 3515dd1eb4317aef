/*
 * Defines the fixed table of API calls that ServerFactory turns into requests. Each entry goes
 * through one helper that records path, method, retry allowance and answer handler, leaving out
 * whatever was not given. An absent field makes the factory skip the matching setter, so the
 * request's own default stays in force.
 */
#include "core/server/PresetEnums.h"

#include "core/server/ServerFactory.h"
#include "utils/connections/serverBridges/ResponseFriends.h"
#include "utils/connections/serverBridges/ResponseStrangers.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/connections/serverBridges/ResponseVadar.h"

namespace zelvo {

namespace {
// A null method and a repeat of 0 are left unset rather than stored. No preset made here carries
// parameters; those are added to the request.
RequestPreset preset(const char* url, const char* method, std::int32_t repeat = 0,
                     RequestPreset::Responder responder = {}) {
    RequestPreset p;
    p.url = url;
    p.type = ServerFactory::JSON_REQUEST;
    if (method) p.method = method;
    if (repeat > 0) p.repeat = repeat;
    p.responder = std::move(responder);
    return p;
}
constexpr const char* GET = "GET";
constexpr const char* POST = "POST";
}  // namespace

// Two resends allow up to three attempts. The last argument is a maker, not a handler, so requests
// from this shared constant do not share an answer object.
const RequestPreset PresetEnums::SPIN_SLOT = preset("vadar", GET, 2, RequestPreset::kind<ResponseVadar>());
const RequestPreset PresetEnums::VIRAL_BONUSES = preset("viral-bonuses", POST);
const RequestPreset PresetEnums::TUTORIAL_UPDATE = preset("users/is-tutorial", POST);
// Three resends, so up to four attempts before the failure is reported.
const RequestPreset PresetEnums::USER_LOGIN = preset("users/login", POST, 3);
const RequestPreset PresetEnums::GET_ENV = preset("users/flash-vars", GET, 3);
const RequestPreset PresetEnums::GET_FRIENDS = preset("friends", GET, 0, RequestPreset::kind<ResponseFriends>());
const RequestPreset PresetEnums::GET_STRANGERS =
    preset("strangers", GET, 0, RequestPreset::kind<ResponseStrangers>());
// Reading and activating sales use the same path; only the method tells the two calls apart.
const RequestPreset PresetEnums::SALES_GET = preset("sales", GET);
const RequestPreset PresetEnums::SALES_ACTIVATE = preset("sales", POST);
const RequestPreset PresetEnums::FEEDBACK_SEND = preset("comments", POST);
const RequestPreset PresetEnums::TOURNAMENTS = preset("tournaments", GET);
const RequestPreset PresetEnums::TOURNAMENTS_JOIN = preset("tournaments/to-participate", POST);
const RequestPreset PresetEnums::TOURNAMENTS_ARCHIVE = preset("tournaments/archive", GET);
const RequestPreset PresetEnums::TOURNAMENT_CLOSE_NOTIFICATION = preset("tournaments/close-description", POST);
const RequestPreset PresetEnums::TOURNAMENT_STATUS = preset("tournaments/status", GET);
const RequestPreset PresetEnums::GET_TOURNAMENT_STATUS = preset("tournaments/left-time", GET);
const RequestPreset PresetEnums::APPLE_PAYMENT_VERIFY = preset("payments/apple-transaction", POST);
const RequestPreset PresetEnums::ANDROID_PAYMENT_VERIFY = preset("payments/google-transaction", POST);
const RequestPreset PresetEnums::FB_PAYMENT_CHECK_STATUS = preset("payments/check-status/", POST);
// The null method leaves the field absent, so the request keeps its default "GET". One resend
// allows two attempts.
const RequestPreset PresetEnums::GET_PLAYER_INITIAL_DATA =
    preset("users", nullptr, 1, RequestPreset::kind<ResponseUsers>());
const RequestPreset PresetEnums::PAYMENT_CHECK_STATUS = preset("payments/check-status/", POST);

}  // namespace zelvo
