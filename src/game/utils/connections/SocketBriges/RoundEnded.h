#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the live "round_end" {best_position, current_position}: the server ends the
// player's round. The places go into the current tournament record; a round that still ran is
// stopped (its countdown announces "round_ended" at its next tick) and handed to the screen for
// the round-ended window, unless the round watcher has handed it over already. Without a record
// nothing happens.
class RoundEnded : public BaseResponse {
public:
    static constexpr const char* NAME = "round_end";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
