#include "utils/connections/SocketBriges/UserChainOn.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"

namespace zelvo {

namespace pj = platform::json;

void UserChainOn::parseResponse(const Json& payload) {
    ExternalTrace("UserChainOn " + pj::stringify(payload));
    const std::int32_t id = pj::readInt(payload, "user_id");
    auto& storage = *GameStorage::getInstance().playerStorage();
    if (const auto& me = storage.current(); me && me->id() == id) return;
    auto* runtime = platform::core::Runtime::current();
    if (!runtime) return;
    // The player and the chain as they are now; the chain's status is read when the wait ends.
    // Both are plain state held for the whole run, so the waits hold them and nothing else.
    const std::shared_ptr<IPlayer> player = storage.getPlayerById(id);
    const std::shared_ptr<IChain> chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent();
    runtime->setTimeout(CHECK_DELAY_MS, [id, player, chain] {
        const auto partner = chain ? chain->opponent() : nullptr;
        if (chain && chain->status() == ChainVO::STATUS_WAITING && partner && partner->id() == id) {
            GameStorage::getInstance().chainStorage()->cancelChainRequest();
            if (!player) return;
            if (auto* later = platform::core::Runtime::current())
                later->setTimeout(MARK_DELAY_MS, [player] { player->inChain(true); });
            return;
        }
        if (player) player->inChain(true);
    });
}

}  // namespace zelvo
