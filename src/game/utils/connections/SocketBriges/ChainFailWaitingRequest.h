#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "chain_fail_waiting": an inviter stopped waiting for this player's answer. The
// invitation closes on its own timer, so nothing here but the trace.
class ChainFailWaitingRequest : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
