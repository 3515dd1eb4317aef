/*
 * Turns the current player's rate and the free spins left into the text pushed to the view. Both
 * are read afresh at each `updateBet`, so it has to be called again after either changes.
 */
#include "gameViews/footer/footerBetAndWin/BetModel.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

std::string BetModel::betText(int rate, int freeSpins) {
    // A rate of 25 gives "25" with no free spins, and a blank with 3 left.
    const int bet = freeSpins == 0 ? rate : 0;
    return bet == 0 ? std::string() : std::to_string(bet);
}

void BetModel::updateBet() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player || !view_) return;
    const auto settings = player->settings();
    view_->bet(betText(settings ? settings->rate() : 0, MainServerVars::user().spins()));
}

}  // namespace zelvo
