/*
 * Undoes what the client holds about a player who left a chain: first his invitation popups, then
 * his in-chain mark, and last the shared chain if he was its partner.
 */
#include "utils/connections/SocketBriges/UserChainOff.h"

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"

namespace zelvo {

namespace pj = platform::json;

void UserChainOff::parseResponse(const Json& payload) {
    ExternalTrace("UserChainOff " + pj::stringify(payload));
    const std::int32_t id = pj::readInt(payload, "user_id");
    auto& storage = *GameStorage::getInstance().playerStorage();
    // The player's own departure is ignored, so it neither changes his mark nor closes his chain
    // here.
    if (const auto& me = storage.current(); me && me->id() == id) return;
    // Comes before the storage lookup, so the popups of an inviter the storage does not hold close
    // too.
    if (const auto& popups = GameMain::main()->friendsPopup()) popups->closeWantToChainWindow(id);
    const auto player = storage.getPlayerById(id);
    if (!player) return;
    player->inChain(false);
    const auto& chains = GameStorage::getInstance().chainStorage();
    const auto chain = chains->getChainWithOpponent();
    const auto partner = chain ? chain->opponent() : nullptr;
    // The ids are compared because the chain may be with someone else; such a chain stays open.
    if (partner && partner->id() == id) chains->closeChain(nullptr, true);
}

}  // namespace zelvo
