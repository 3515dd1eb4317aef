#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The user-chain record of a player who invites this one into a co-play chain: the friends panel
// is asked to show the invitation for him, at once when the player storage holds him, else after
// looking him up by id.
class ResponseUserChains : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
