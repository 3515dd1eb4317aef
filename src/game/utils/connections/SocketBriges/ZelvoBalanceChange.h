#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "zelvo_balance_change" {user_id, zelvo}: a player's new points balance, for the player
// himself or one the storage holds; the place among friends is recomputed when it is the player's
// own or a friend's.
class ZelvoBalanceChange : public BaseResponse {
public:
    static constexpr const char* NAME = "zelvo_balance_change";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
