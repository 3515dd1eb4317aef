#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The footer with the two spin buttons and the bet and win displays, as the spin state machine
// drives it. This form draws nothing: it keeps what the displays would show.
class Footer : public ViewController {
public:
    virtual void initClass() {}
    // Places the footer's parts for the current layout width.
    virtual void resizeContent() {}

    // The spin buttons show the running spin; the silver win display shows 0.
    virtual void startRotation(int direction);
    // The spin buttons are back at rest; the silver win display counts up to the spin's win.
    virtual void newSpin();
    // The spin buttons show the free spins left.
    virtual void updateSpinsInButtons();
    // The bet display follows the free-spin state.
    virtual void updateBet() {}
    // The points-won display shows n.
    virtual void udateZelvo(int n) { shownZelvo_ = n; }
    // The storm look of the spin buttons.
    virtual void stormStart() { stormLook_ = true; }

    bool rotating() const { return rotating_; }
    int direction() const { return direction_; }
    int shownZelvo() const { return shownZelvo_; }
    int shownSilverWin() const { return shownSilverWin_; }
    int shownSpins() const { return shownSpins_; }
    bool stormLook() const { return stormLook_; }

private:
    bool rotating_ = false;
    int direction_ = 0;
    int shownZelvo_ = 0;
    int shownSilverWin_ = 0;
    int shownSpins_ = 0;
    bool stormLook_ = false;
};

}  // namespace zelvo
