/*
 * Copies the current player's own places from the payload's board maps into the shared score
 * globals, then has his place among friends recomputed.
 */
#include "utils/connections/SocketBriges/NewTopTree.h"

#include <string>

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"

namespace zelvo {

namespace pj = platform::json;

void NewTopTree::parseResponse(const Json& payload) {
    ExternalTrace("NewTopTree " + pj::stringify(payload));
    const auto& me = GameStorage::getInstance().playerStorage()->current();
    if (!me) return;
    // The maps are keyed by text, so id 42 is looked up as "42".
    const std::string key = std::to_string(me->id());
    auto& scores = MainServerVars::scores();
    auto& places = *scores.places();
    // Gives null when the board is missing, is no object or does not list the player; that board's
    // stored place then stays as it was.
    const auto placeOn = [&](const char* board) -> const Json* {
        const Json* map = pj::find(payload, board);
        return map && map->is_object() ? pj::find(*map, key) : nullptr;
    };
    if (const Json* place = placeOn("byAllTime")) places.byAllTime(pj::toInt(*place));
    if (const Json* place = placeOn("byDay")) places.byDay(pj::toInt(*place));
    if (const Json* place = placeOn("byWeek")) places.byWeekLy(pj::toInt(*place));
    scores.updateFriendsPlaces();
}

}  // namespace zelvo
