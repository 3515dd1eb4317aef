#pragma once

#include "platform/core/Runtime.h"
#include "ui/components/buttons/cButton.h"

namespace zelvo {

// A state button that blinks, over and up in turn every 400 ms, until the player hovers or
// presses it (the bonus wheel's stop button). It clicks on the touch's ended phase, with one
// "triggered" and the callback; its press and hover play no sound. Blinking starts again when the
// pointer leaves, after a click, after a drag beyond 50 px and after a cancelled press; a wait
// that ends while the button is not clickable changes nothing and schedules no more.
class CBlinckButton : public cButton {
public:
    static constexpr std::int64_t BLINK_MS = 400;

    void initClass(std::optional<TextureStatesForButton> states = std::nullopt) override;

    void downState() override;
    void overState() override;
    // The up step, as a timer handler.
    void delay() { upState(); }

    bool blinking() const { return blinking_; }

    void dispose() override;

protected:
    void onTouch(platform::display::TouchEvent& event) override;

private:
    void blinck();
    void newBlinck();
    void onWaitEnd();

    bool blinking_ = false;
    bool phase_ = true;
    platform::core::TimeoutHandle timer_;
};

}  // namespace zelvo
