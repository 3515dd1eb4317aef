#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "change_ranking" {user_id, rank: {best_position}}: another player's tournament place,
// when the storage holds him. The player's own ranking is followed by the running tournament,
// which hears this event itself; a payload without "rank" changes nothing.
class UserTournamentChangeRanking : public BaseResponse {
public:
    static constexpr const char* NAME = "change_ranking";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
