#pragma once

#include <cstdint>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the live "tournament_end" {place, zelvo, silver_win, tournament {tournament_id,
// end_at, top_3, share_object}}: the tournament is over. Every stored player loses his tournament
// place; a round of this tournament that still runs is cut off and the normal screen comes back at
// once (no round-ended window); then the result opens: the tournament-ended window for a place
// above 3, else the congratulations with the player's own winnings from the top three and the
// share post "tournament" (its "{place}" read as "first", "second" or "third").
//
// The end of another tournament leaves a running round alone. A place that is missing or 0 is the
// player's row number in the top three; without a row no result opens. A missing or null
// `tournament` or `top_3` counts as empty.
class TournamentEnd : public BaseResponse {
public:
    static constexpr const char* NAME = "tournament_end";

    void parseResponse(const Json& payload) override;

    // The place read from the last payload (0 when missing).
    std::int32_t place() const { return place_; }

private:
    std::int32_t place_ = 0;
};

}  // namespace zelvo
