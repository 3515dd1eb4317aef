#include "utils/connections/SocketBriges/ZelvoReelWin.h"

#include "platform/json/Numbers.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo {

namespace pj = platform::json;

void ZelvoReelWin::parseResponse(const Json& payload) {
    ExternalTrace("ZelvoReelWin " + pj::stringify(payload));
    const Json* wheel = pj::find(payload, "zelvo");
    if (!wheel) return;
    const std::int32_t id = pj::readInt(payload, "user_id");
    if (!PlayerLookup::isOther(id)) return;
    // Both results may come as numbers or as decimal text; the sum is clamped like any 32-bit field.
    const std::int32_t sum =
        pj::clampInt32(static_cast<double>(pj::readInt(*wheel, "firstReal")) + pj::readInt(*wheel, "secondReal"));
    PlayerLookup::withPlayer(id, [sum](const std::shared_ptr<IPlayer>& player) {
        if (const auto game = player->game()) game->ZelvoReel(sum);
    });
}

}  // namespace zelvo
