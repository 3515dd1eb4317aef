#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "new_top_three" {byAllTime, byDay, byWeek}: maps from a player id, as text, to a place.
// The player's own place on each board where his id is listed; then, always, his place among
// friends is recomputed. Nothing without a current player.
class NewTopTree : public BaseResponse {
public:
    static constexpr const char* NAME = "new_top_three";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
