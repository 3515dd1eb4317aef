/*
 * Writes a new tournament place into a player already in the storage, taking it from the nested
 * "rank" record. Unlike the handler for joining a tournament, it starts no lookup.
 */
#include "utils/connections/SocketBriges/UserTournamentChangeRanking.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo {

namespace pj = platform::json;

void UserTournamentChangeRanking::parseResponse(const Json& payload) {
    ExternalTrace("UserTournamentChangeRanking " + pj::stringify(payload));
    const Json* rank = pj::find(payload, "rank");
    if (!rank) return;
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    // An id the storage does not hold ends here, and the new place is dropped.
    if (const auto player = GameStorage::getInstance().playerStorage()->getPlayerById(id))
        player->tournamentPlace(pj::readInt(*rank, "best_position"));
}

}  // namespace zelvo
