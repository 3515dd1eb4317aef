/*
 * Writes the player's three board places into the shared score globals and then notifies the
 * badge.
 */
#include "utils/connections/SocketBriges/ScoreBoardPosition.h"

#include "gameViews/TopButtonPanel/notification/ChangeNotificationController.h"
#include "utils/ExternalTrace.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"

namespace zelvo {

namespace pj = platform::json;

void ScoreBoardPosition::parseResponse(const Json& payload) {
    ExternalTrace("ScoreBoardPosition " + pj::stringify(payload));
    // Stops before the writes, as each place would otherwise be overwritten with 0.
    if (!payload.is_object()) return;
    auto& places = *MainServerVars::scores().places();
    places.byAllTime(pj::readInt(payload, "positionByAllTime"));
    places.byDay(pj::readInt(payload, "positionByDay"));
    places.byWeekLy(pj::readInt(payload, "positionByWeek"));
    // Has to follow the writes, because the badge compares against the daily place stored there.
    if (const auto badge = ChangeNotificationController::notification()) badge->newPositionsSpin();
}

}  // namespace zelvo
