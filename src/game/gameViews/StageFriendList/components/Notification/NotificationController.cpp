/*
 * Picks the notices that one spin answer calls for and sends each as a socket request. The
 * functions keep no state: `vadar` reads the fields through `valueOf`, and `chakra` sends its id
 * directly.
 */
#include "gameViews/StageFriendList/components/Notification/NotificationController.h"

#include "utils/connections/ServerRequest.h"

namespace zelvo {

namespace pj = platform::json;

namespace {
// Returns a reference into `data`, or to one static value when the key is missing, so the result
// stays usable for as long as `data` lives.
const pj::Json& valueOf(const pj::Json& data, const char* key) {
    static const pj::Json none;
    const pj::Json* value = pj::find(data, key);
    return value ? *value : none;
}
}  // namespace

void NotificationController::vadar(const pj::Json& data) {
    const ServerRequest route;
    if (pj::isSet(data, "zelvoReal")) route.newSocketRequest("zelvo_reel_win", {{"zelvo", valueOf(data, "zelvoReal")}});
    // A number, or a text that reads as one; a missing value or one that is no number is below.
    if (pj::numberOf(valueOf(data, "totalWinningSilver")) >= BIG_WIN)
        route.newSocketRequest("big_win", {{"silver", valueOf(data, "totalWinningSilver")}});
    if (pj::isSet(data, "totalWinningZelvo")) {
        // The same total goes out under two keys; if the answer lacks it, both carry the empty
        // value of `valueOf`.
        const pj::Json& total = valueOf(data, "totalZelvo");
        route.newSocketRequest("zelvo_balance_change",
                               {{"zelvo", total}, {"totalZelvo", total}, {"add_zelvo", valueOf(data, "totalWinningZelvo")}});
    }
}

void NotificationController::chakra(std::int32_t id) { ServerRequest().newSocketRequest("chakra_open", {{"chakra_id", id}}); }

}  // namespace zelvo
