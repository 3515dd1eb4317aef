#include "utils/connections/SocketBriges/RequestSilverResponse.h"

#include "storage/player/IPlayer.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"
#include "utils/connections/SocketBriges/SilverPopup.h"

namespace zelvo {

namespace pj = platform::json;

void RequestSilverResponse::parseResponse(const Json& payload) {
    ExternalTrace("RequestSilverResponse " + pj::stringify(payload));
    if (!payload.is_object()) return;
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    // A stored asker is handed to the popup as its values; a looked-up one only as its player.
    if (const auto asker = GameStorage::getInstance().playerStorage()->getPlayerById(id)) {
        openPlayerPopup(ASKED_YOU_FOR_SILVER, asker, true);
        return;
    }
    PlayerLookup::find(id, [](const std::shared_ptr<IPlayer>& player) { openPlayerPopup(ASKED_YOU_FOR_SILVER, player, false); });
}

}  // namespace zelvo
