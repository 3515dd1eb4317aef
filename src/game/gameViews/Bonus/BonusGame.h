#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The bonus-wheel layer above the popups. This form opens no wheel: `createZelvoReel` counts the
// opening and closes the wheel at once through the game screen, so that the spin goes on to its
// end. Its view is an empty layer.
class BonusGame : public ViewController {
public:
    virtual void initClass() {}
    virtual void createZelvoReel();
    // Closes the open wheel (`closeWheel`); however the wheel went, the music, lowered when the
    // bonus symbol landed, comes back to its full controlled volume.
    void dellZelvoReel();
    // Places the wheel again after a resize.
    virtual void reposition() {}
    // The bonus wheels opened since the game screen was built.
    int countRun() const { return countRun_; }

protected:
    // Takes the wheel's window down; this form has none.
    virtual void closeWheel() {}

    int countRun_ = 0;
};

}  // namespace zelvo
