#pragma once

#include <cstdint>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "in_chain" {user_id}: a player is now in a chain. 3000 ms later, when the chain this
// player held at the event still waits for that player's answer, the request is withdrawn and the
// player is marked in chain 1000 ms after that; otherwise he is marked in chain at the 3000 ms mark.
// A player the storage does not hold is not marked.
class UserChainOn : public BaseResponse {
public:
    static constexpr std::int64_t CHECK_DELAY_MS = 3000;
    static constexpr std::int64_t MARK_DELAY_MS = 1000;

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
