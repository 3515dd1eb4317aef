#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The user-chain record of a partner who resumed the chain: he joins the player storage (or the
// player it holds under his id stays as he is), both players are marked in chain, and the chain
// is started and resumed with him. Without a chain that makes a playing chain with the
// remembered points; an existing chain is only resumed when it waited or was frozen, and the
// remembered points wait for the next chain.
class LoadFriendResumeChain : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
