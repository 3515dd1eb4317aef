/*
 * Filters a live win down to other players and hands the amount to the winner's game counters
 * through `PlayerLookup`.
 */
#include "utils/connections/SocketBriges/BigWin.h"

#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo {

namespace pj = platform::json;

void BigWin::parseResponse(const Json& payload) {
    ExternalTrace("BigWin " + pj::stringify(payload));
    if (!payload.is_object()) return;
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    const std::int32_t silver = pj::readInt(payload, "silver");
    // The player may have to be looked up first, so the callback holds the amount by value and
    // doesn't refer to the payload.
    PlayerLookup::withPlayer(id, [silver](const std::shared_ptr<IPlayer>& player) {
        if (const auto game = player->game()) game->bigWin(silver);
    });
}

}  // namespace zelvo
