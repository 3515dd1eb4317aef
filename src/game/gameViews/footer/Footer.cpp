#include "gameViews/footer/Footer.h"

#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void Footer::startRotation(int direction) {
    rotating_ = true;
    direction_ = direction;
    shownSilverWin_ = 0;
}

void Footer::newSpin() {
    rotating_ = false;
    stormLook_ = false;
    shownSilverWin_ = MainServerVars::user().winningSilver();
}

void Footer::updateSpinsInButtons() { shownSpins_ = MainServerVars::user().spins(); }

}  // namespace zelvo
