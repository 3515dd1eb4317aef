/*
 * Applies a player's departure first to the chain and then to the stored player. The chain's
 * opponent is compared with the id once, and that result decides both the freeze and whether the
 * player may be removed.
 */
#include "utils/connections/SocketBriges/UserOffline.h"

#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo {

namespace pj = platform::json;

void UserOffline::parseResponse(const Json& payload) {
    ExternalTrace("UserOffline " + pj::stringify(payload));
    if (!pj::find(payload, "user_id")) return;
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    const auto& chains = GameStorage::getInstance().chainStorage();
    const auto chain = chains->getChainWithOpponent();
    const auto partner = chain ? chain->opponent() : nullptr;
    const bool isPartner = partner && partner->id() == id;
    // Only a playing chain is frozen; in any other status it stays as it is.
    if (isPartner && chain->status() == ChainVO::STATUS_PLAYING) chains->freezeChain();
    auto& storage = *GameStorage::getInstance().playerStorage();
    const auto player = storage.getPlayerById(id);
    // The freeze has already happened by now, so a partner missing from the storage still has his
    // chain frozen.
    if (!player) return;
    player->isOnline(false);
    if (!player->isFriend() && !isPartner) storage.remove(player);
}

}  // namespace zelvo
