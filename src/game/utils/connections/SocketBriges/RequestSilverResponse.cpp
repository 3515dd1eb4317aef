#include "utils/connections/SocketBriges/RequestSilverResponse.h"

#include "storage/player/IPlayer.h"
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
    PlayerLookup::withPlayer(id, [](const std::shared_ptr<IPlayer>& player) {
        openPlayerPopup(ASKED_YOU_FOR_SILVER, player);
    });
}

}  // namespace zelvo
