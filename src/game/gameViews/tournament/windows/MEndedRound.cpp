/*
 * Hands the re-join to TournamentJoin and turns its two outcomes into events of this model, with
 * the record or the error as data. The callbacks hold the model weakly, so an answer that comes
 * after it is gone is dropped.
 */
#include "gameViews/tournament/windows/MEndedRound.h"

#include "gameViews/tournament/TournamentJoin.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void MEndedRound::JoinTournament(std::int32_t id, const platform::json::Json& tournament) {
    const double roundTime = platform::json::readNumber(tournament, "round_time", 0);
    std::weak_ptr<MEndedRound> weak = weakSelf(*this);
    TournamentJoin::start(
        id, roundTime, weak,
        [weak](const std::shared_ptr<TournamentVO>& record) {
            if (const auto self = weak.lock()) self->dispatchEventWith(HAS_JOIN_TOURNAMENT, false, record);
        },
        [weak](const platform::json::Json& error) {
            if (const auto self = weak.lock()) self->dispatchEventWith(ERROR_JOIN_TOURNAMENT, false, error);
        });
}

}  // namespace zelvo
