/*
 * Stores a pushed points balance in the resources of the player it names, then refreshes the
 * friends' places if that balance can affect them.
 */
#include "utils/connections/SocketBriges/ZelvoBalanceChange.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Scores.h"

namespace zelvo {

namespace pj = platform::json;

void ZelvoBalanceChange::parseResponse(const Json& payload) {
    ExternalTrace("ZelvoBalanceChange " + pj::stringify(payload));
    if (!payload.is_object()) return;
    auto& storage = *GameStorage::getInstance().playerStorage();
    const std::int32_t id = pj::readInt(payload, "user_id");
    const auto& me = storage.current();
    const bool own = me && me->id() == id;
    const auto player = own ? me : storage.getPlayerById(id);
    const auto resources = player ? player->resources() : nullptr;
    // Covers a missing player as well as missing resources, so `player` is set from here on.
    if (!resources) return;
    resources->zelvo(pj::readInt(payload, "zelvo"));
    // The balance is stored first so that the recomputed places can count it.
    if (own || player->isFriend()) MainServerVars::scores().updateFriendsPlaces();
}

}  // namespace zelvo
