#pragma once

#include "utils/GameController.h"

namespace zelvo {

// The bonus-wheel layer. This form opens no wheel: `createZelvoReel` counts the opening and
// closes the wheel at once through the game screen, so that the spin goes on to its end.
class BonusGame : public GameController {
public:
    virtual void initClass() {}
    virtual void createZelvoReel();
    virtual void dellZelvoReel() {}
    // The bonus wheels opened since the game screen was built.
    int countRun() const { return countRun_; }

protected:
    int countRun_ = 0;
};

}  // namespace zelvo
