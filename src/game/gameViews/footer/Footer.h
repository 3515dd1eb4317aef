#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The footer with the two spin buttons and the bet and win displays, as the spin state machine
// drives it. This form draws nothing: it keeps what the displays would show.
class Footer : public GameController {
public:
    Footer();

    virtual void initClass() {}
    // The footer's layer (empty in this form).
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }
    // Places the footer's parts for the current layout width.
    virtual void resizeContent() {}
    // Takes the view out of the screen and frees it.
    void dispose() override;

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
    std::shared_ptr<platform::display::Sprite> view_;
    bool rotating_ = false;
    int direction_ = 0;
    int shownZelvo_ = 0;
    int shownSilverWin_ = 0;
    int shownSpins_ = 0;
    bool stormLook_ = false;
};

}  // namespace zelvo
