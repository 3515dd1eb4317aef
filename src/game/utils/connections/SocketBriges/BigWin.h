#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "big_win" {user_id, silver}: another player's big silver win, announced by his game
// counters; looked up when the storage does not hold him.
class BigWin : public BaseResponse {
public:
    static constexpr const char* NAME = "big_win";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
