/*
 * Stores a returning partner's points, then requests the record that restarts the chain.
 */
#include "utils/connections/SocketBriges/ChainResume.h"

#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/ServerRequest.h"

namespace zelvo {

namespace pj = platform::json;

void ChainResume::parseResponse(const Json& payload) {
    ExternalTrace("ChainResume " + pj::stringify(payload));
    const std::int32_t partner = pj::readInt(payload, "user_id");
    if (partner == 0) return;
    // Must come before the request, because the chain made from its answer takes up these points.
    // With {7, 40, 25} the partner is 7, earned 40, received 25.
    GameStorage::getInstance().chainStorage()->restoreChain(partner, pj::readInt(payload, "zelvo"),
                                                           pj::readInt(payload, "zelvo_gift"));
    ServerRequest().newRequest(ServerRequest::LOAD_FRIEND_RESUME_CHAIN, Json{{"id", partner}});
}

}  // namespace zelvo
