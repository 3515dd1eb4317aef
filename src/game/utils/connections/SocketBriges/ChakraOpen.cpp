/*
 * Adds a chakra definition to another player's list, using only what the storage already holds;
 * unlike the big-win handler it starts no lookup.
 */
#include "utils/connections/SocketBriges/ChakraOpen.h"

#include "storage/GameStorage.h"
#include "storage/chakra/Helper.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo {

namespace pj = platform::json;

void ChakraOpen::parseResponse(const Json& payload) {
    ExternalTrace("ChakraOpen " + pj::stringify(payload));
    if (!payload.is_object()) return;
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    // Each step may yield null, and the null is passed down the chain, so the single check on
    // `chakras` covers a missing player, resources or list.
    const auto player = GameStorage::getInstance().playerStorage()->getPlayerById(id);
    const auto resources = player ? player->resources() : nullptr;
    const auto chakras = resources ? resources->chakras() : nullptr;
    if (!chakras) return;
    if (const auto chakra = Helper::GetOldChakraById(pj::readInt(payload, "chakra_id"))) chakras->add(chakra);
}

}  // namespace zelvo
