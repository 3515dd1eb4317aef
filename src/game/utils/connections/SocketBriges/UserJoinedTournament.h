#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "user_joined_tournament" {user_id, best_position}: another player's tournament place
// ("best_position", 0 when missing), looked up when the storage does not hold him.
class UserJoinedTournament : public BaseResponse {
public:
    static constexpr const char* NAME = "user_joined_tournament";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
