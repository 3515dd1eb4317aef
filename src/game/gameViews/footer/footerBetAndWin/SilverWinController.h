/*
 * Passes a win on to the model, which decides how it is shown; a call before `initClass` or after
 * `dispos` does nothing.
 */
#pragma once

#include "gameViews/footer/footerBetAndWin/SilverWinModel.h"
#include "gameViews/footer/footerBetAndWin/SilverWinView.h"
#include "gameViews/footer/footerBetAndWin/WinDisplayController.h"

namespace zelvo {

// The Silver win display.
class SilverWinController : public WinDisplayController<SilverWinModel, SilverWinView> {
public:
    void changeWin(int value) {
        if (model_) model_->changeWin(value);
    }
};

}  // namespace zelvo
