/*
 * Passes the inviter's id from a live payload on to ServerResponses, which asks for his chain
 * record; an id of 0 stops it here.
 */
#include "utils/connections/SocketBriges/InviteToChainRequest.h"

#include "utils/ExternalTrace.h"
#include "utils/connections/ServerResponses.h"

namespace zelvo {

namespace pj = platform::json;

void InviteToChainRequest::parseResponse(const Json& payload) {
    ExternalTrace("InviteToChainRequest " + pj::stringify(payload));
    const std::int32_t inviter = pj::readInt(payload, "user_id");
    if (inviter == 0) return;
    ServerResponses::inviteToChainResponse(inviter);
}

}  // namespace zelvo
