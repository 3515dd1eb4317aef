#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "invite_to_chain_request" {user_id}: another player invites this one into a co-play
// chain. The inviter's user-chain record is asked for (`USER_CHAINS`), whose answer opens the
// invitation. A payload without an inviter asks for nothing.
class InviteToChainRequest : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
