/*
 * Turns a live gift event into a popup about its giver and attaches the gift's transaction id to
 * it. The popup itself is opened by the helper that the silver request uses too.
 */
#include "utils/connections/SocketBriges/TakeSilverResponse.h"

#include <memory>

#include "gameViews/StageFriendList/FriendsPopUps/SentSilverYouController.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"
#include "utils/connections/SocketBriges/SilverPopup.h"

namespace zelvo {

namespace pj = platform::json;

void TakeSilverResponse::parseResponse(const Json& payload) {
    ExternalTrace("TakeSilverResponse " + pj::stringify(payload));
    if (!payload.is_object()) return;
    const std::int32_t id = pj::readInt(payload, "user_id");
    // Turns away id 0 and the player's own id.
    if (!PlayerLookup::isOther(id)) return;
    // A giver the storage does not hold gets no popup: the gift waits among the received gifts.
    const auto giver = GameStorage::getInstance().playerStorage()->getPlayerById(id);
    if (!giver) return;
    const auto popup = openPlayerPopup(SentSilverYouController::NAME, giver, true);
    // The helper returns the general popup type, so the cast finds the gift popup; when none was
    // opened the cast gives null and no transaction is set.
    if (const auto gift = std::dynamic_pointer_cast<SentSilverYouController>(popup))
        gift->transaction_id(pj::readInt(payload, "transaction_id"));
}

}  // namespace zelvo
