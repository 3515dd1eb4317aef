/*
 * Turns a partner's record into a stored player, marks both sides as in chain and then has the
 * chain storage start and resume the chain.
 */
#include "utils/connections/serverBridges/LoadFriendResumeChain.h"

#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/serverBridges/PlayerEntry.h"

namespace zelvo {

void LoadFriendResumeChain::parseResponse(const Json& data) {
    ExternalTrace("LoadFriendResumeChain " + platform::json::stringify(data));
    auto entry = PlayerEntry::chainPartner(data);
    if (!entry) {
        logIgnoredRecord("resumed chain without a player record", data);
        return;
    }
    auto& storage = *GameStorage::getInstance().playerStorage();
    // The player returned here is used from now on, since it may be one already stored under the
    // same id rather than the new entry.
    const auto partner = storage.add(std::shared_ptr<IPlayer>(std::move(entry)));
    if (!partner) return;
    if (const auto& me = storage.current()) me->inChain(true);
    partner->inChain(true);
    const auto& chains = GameStorage::getInstance().chainStorage();
    chains->startChain(partner);
    // This call names no player, so startChain has to hand over the partner first.
    chains->resumeChain();
}

}  // namespace zelvo
