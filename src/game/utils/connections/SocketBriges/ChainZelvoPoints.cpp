/*
 * Books the partner's points twice over: in the chain's received total, if a chain exists, and in
 * the player's own points, partly at once and partly through the flights. The two parts always add
 * up to the payload's number.
 */
#include "utils/connections/SocketBriges/ChainZelvoPoints.h"

#include <algorithm>
#include <limits>

#include "gameViews/GameMain.h"
#include "gameViews/animationEffects/ChainZelvoFly/CreateNewChainZelvoEffect.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/ExternalTrace.h"
#include "utils/Facebook/events/ZelvoEvent.h"

namespace zelvo {

namespace pj = platform::json;

void ChainZelvoPoints::parseResponse(const Json& payload) {
    ExternalTrace("ChainZelvoPoints " + pj::stringify(payload));
    const std::int32_t points = pj::readInt(payload, "zelvo", 0);
    // Runs before the check for positive points, so an existing chain sends its analytics event
    // even when the payload brings 0.
    if (const auto chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent()) {
        chain->giftZelvo(points);
        DebugTrace::write("chain: the partner's points " + std::to_string(points) + ", total " +
                          std::to_string(chain->giftZelvo()));
        ZelvoEvent()
            .setCollected(pj::readInt(payload, "totalWinningZelvo"))
            .setAction(ZelvoEvent::CHAIN_COLLECTED)
            .exec();
    }
    if (points <= 0) return;
    // For 130 points, 100 fly and the remaining 30 are added below; for 100 or fewer the rest is 0
    // and that block is skipped.
    const std::int32_t flights = std::min(points, MAX_FLIGHTS);
    if (const std::int32_t rest = points - flights; rest > 0) {
        const auto& player = GameStorage::getInstance().playerStorage()->current();
        if (const auto resources = player ? player->resources() : nullptr) {
            // Summed in 64 bits because the 32-bit sum could overflow: 2147483640 + 30 is capped
            // at 2147483647 instead of wrapping.
            const std::int64_t total = static_cast<std::int64_t>(resources->zelvo()) + rest;
            resources->zelvo(static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max())));
            // The flights refresh nothing yet at this point, so the counter is told about the
            // directly added points here.
            GameMain::main()->userProfile()->updateZelvo();
        }
    }
    for (std::int32_t i = 0; i < flights; ++i) ChainZelvoFly::CreateNewChainZelvoEffect(true);
}

}  // namespace zelvo
