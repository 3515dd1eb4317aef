#pragma once

#include <cstdint>

#include "gameViews/tournament/windows/TournamentWindowModel.h"
#include "utils/sound/EmbdedSounds.h"
#include "platform/json/Json.h"

namespace zelvo {

// The round-ended window's model: its size, its sound, and the re-join of the tournament.
class MEndedRound : public TournamentWindowModel {
public:    // Data: the new record (std::shared_ptr<TournamentVO>).
    static constexpr const char* HAS_JOIN_TOURNAMENT = "has_join_tournament";
    // Data: the answer without data, or the failure record (Json).
    static constexpr const char* ERROR_JOIN_TOURNAMENT = "error_join_tournament";

    // Joins tournament `id` again; only `round_time` of `tournament` is read.
    void JoinTournament(std::int32_t id, const platform::json::Json& tournament);

protected:
    std::string openingSound() const override { return EmbdedSounds::TOURNAMENT_END_ROUND; }
};

}  // namespace zelvo
