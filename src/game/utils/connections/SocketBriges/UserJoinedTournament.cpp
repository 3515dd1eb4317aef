/*
 * Passes another player's tournament place from the live event to his player object, through the
 * shared lookup that screens the id first.
 */
#include "utils/connections/SocketBriges/UserJoinedTournament.h"

#include "storage/player/IPlayer.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo {

namespace pj = platform::json;

void UserJoinedTournament::parseResponse(const Json& payload) {
    ExternalTrace("UserJoinedTournament " + pj::stringify(payload));
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    const std::int32_t place = pj::readInt(payload, "best_position");
    // The place is captured by value because a looked-up player may arrive after this call has
    // returned.
    PlayerLookup::withPlayer(id, [place](const std::shared_ptr<IPlayer>& player) { player->tournamentPlace(place); });
}

}  // namespace zelvo
