/*
 * Takes the inviter's id from a chain record and brings the matching player to the friends panel,
 * from the storage if he is there and through a lookup otherwise. Both ways end in the same
 * function.
 */
#include "utils/connections/serverBridges/ResponseUserChains.h"

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"
#include "utils/connections/serverBridges/PlayerEntry.h"

namespace zelvo {

namespace {

// Ignores an empty inviter and an absent panel, so it can serve as the lookup's callback as it
// stands.
void showInvitation(const std::shared_ptr<IPlayer>& inviter) {
    if (!inviter) return;
    if (const auto& panel = GameMain::main()->stageFreands()) panel->userWantChain(inviter);
}

}  // namespace

void ResponseUserChains::parseResponse(const Json& data) {
    ExternalTrace("ResponseUserChains " + platform::json::stringify(data));
    // Only the id of the entry counts: the inviter shown is the one the storage holds.
    const auto entry = PlayerEntry::chainPartner(data);
    if (!entry) {
        logIgnoredRecord("chain invitation without a player record", data);
        return;
    }
    const std::int32_t id = entry->id();
    // Id 0 ends here, before the storage or the lookup is asked.
    if (id == 0) return;
    if (const auto held = GameStorage::getInstance().playerStorage()->getPlayerById(id)) {
        showInvitation(held);
        return;
    }
    // A free function is passed, so the lookup does not depend on this handler staying alive.
    PlayerLookup::find(id, &showInvitation);
}

}  // namespace zelvo
