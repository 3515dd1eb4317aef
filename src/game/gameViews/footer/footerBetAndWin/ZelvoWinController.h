/*
 * Hands a new points total to the model, which compares it with the shown one; without a model the
 * call has no effect.
 */
#pragma once

#include "gameViews/footer/footerBetAndWin/ZelvoWinModel.h"
#include "gameViews/footer/footerBetAndWin/ZelvoWinView.h"
#include "gameViews/footer/footerBetAndWin/WinDisplayController.h"

namespace zelvo {

// The Zelvo win display.
class ZelvoWinController : public WinDisplayController<ZelvoWinModel, ZelvoWinView> {
public:
    void changeWin(int value) {
        if (model_) model_->changeWin(value);
    }
};

}  // namespace zelvo
