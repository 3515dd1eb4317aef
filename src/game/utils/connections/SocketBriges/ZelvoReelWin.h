#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "zelvo_reel_win" {user_id, zelvo: {firstReal, secondReal}}: another player's bonus-wheel
// win, the sum of the two results (each read as a decimal integer, a missing one 0), announced by
// his game counters; looked up when the storage does not hold him.
class ZelvoReelWin : public BaseResponse {
public:
    static constexpr const char* NAME = "zelvo_reel_win";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
