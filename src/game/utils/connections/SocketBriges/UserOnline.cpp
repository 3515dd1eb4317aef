/*
 * Turns a player's return into two effects: a chain frozen with him is resumed, and his player
 * object is marked online. The first needs him to be the chain's present opponent, while the
 * second goes through the lookup for any other player.
 */
#include "utils/connections/SocketBriges/UserOnline.h"

#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/Log.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo {

namespace pj = platform::json;

void UserOnline::parseResponse(const Json& payload) {
    ExternalTrace("UserOnline " + pj::stringify(payload));
    if (!pj::find(payload, "user_id")) {
        Log::sendLogToServer(Log::SOCKET, Json("UserOnline " + pj::stringify(payload)), Log::TYPE_RESPONSE);
        return;
    }
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    const auto& chains = GameStorage::getInstance().chainStorage();
    const auto chain = chains->getChainWithOpponent();
    const auto partner = chain ? chain->opponent() : nullptr;
    // A chain frozen with player 7 is left alone when player 9 comes online; he is only marked
    // online below.
    if (chain && chain->status() == ChainVO::STATUS_FREEZE && partner && partner->id() == id) {
        // Points are named from the partner's side: what he earned for us is what he received.
        ServerRequest().newSocketRequest("resume_chain", {{"user_id", id},
                                                          {"zelvo", chain->giftZelvo()},
                                                          {"zelvo_gift", chain->spinZelvo()}});
        // The request goes first, so it is built from the totals as they stood while the chain was
        // frozen.
        chains->resumeChain();
    }
    PlayerLookup::withPlayer(id, [](const std::shared_ptr<IPlayer>& player) { player->isOnline(true); });
}

}  // namespace zelvo
