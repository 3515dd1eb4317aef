#pragma once

#include <memory>
#include <string>

#include "gameViews/footer/footerBetAndWin/BetView.h"

namespace zelvo {

// The bet display's rule: the player's bet while no free spin is left, blank otherwise.
class BetModel {
public:
    explicit BetModel(std::shared_ptr<BetView> view) : view_(std::move(view)) {}

    // The text for a bet and the free spins left: blank with free spins or a bet of 0.
    static std::string betText(int rate, int freeSpins);

    // Without a current player nothing changes.
    void updateBet();
    void dispose() { view_.reset(); }

private:
    std::shared_ptr<BetView> view_;
};

}  // namespace zelvo
