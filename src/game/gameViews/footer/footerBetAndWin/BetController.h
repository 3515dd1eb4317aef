/*
 * Forwards a bet refresh to the model and drops it before `initClass` or after `dispos`, when
 * there is no model.
 */
#pragma once

#include "gameViews/footer/footerBetAndWin/BetModel.h"
#include "gameViews/footer/footerBetAndWin/BetView.h"
#include "gameViews/footer/footerBetAndWin/WinDisplayController.h"

namespace zelvo {

// The bet display.
class BetController : public WinDisplayController<BetModel, BetView> {
public:
    void updateBet() {
        if (model_) model_->updateBet();
    }
};

}  // namespace zelvo
