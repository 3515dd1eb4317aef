#pragma once

#include <cstdint>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "chain_response" {status}: the invited player's answer. An acceptance plays the
// acceptance sound and the waiting chain plays; a refusal, a busy or an offline player rejects
// it; anything else, and a status that is no number, changes nothing.
class ChainResponse : public BaseResponse {
public:
    static constexpr std::int32_t sAccept = 1;
    static constexpr std::int32_t sRefuse = 2;
    static constexpr std::int32_t sBusy = 3;
    static constexpr std::int32_t sOffline = 4;
    static constexpr std::int32_t sWaitFail = 5;

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
