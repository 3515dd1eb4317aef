#include "utils/tournament/TournamentUtils.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"

namespace zelvo {

TournamentUtils& TournamentUtils::getInstance() {
    static TournamentUtils instance;
    return instance;
}

std::shared_ptr<TournamentVO> TournamentUtils::CurrentTournament() const {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    auto tournament = player ? player->current_tournament() : nullptr;
    return tournament && tournament->left_time_round() > 0 ? tournament : nullptr;
}

}  // namespace zelvo
