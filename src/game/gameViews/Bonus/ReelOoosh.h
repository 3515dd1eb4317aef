#pragma once

#include <functional>
#include <memory>

#include "utils/GameSprite.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class CBlinckButton;

// The bonus wheel's panel while the wheels turn: the heading, two lines of help and the blinking
// "O-O-Osh" button, the only piece that takes touches. The first press plays the button's two
// sounds, disables the button and calls the press callback; later presses do nothing.
class ReelOoosh : public GameSprite {
public:
    static constexpr const char* LABEL = "O-O-Osh";
    static constexpr const char* HELP = "Press the o-o-osh and the red diamond will reveal your win.";
    static constexpr const char* TIME = "Reels spinning time depends on your zelvo.";
    static constexpr double BUTTON_X = 15;
    static constexpr double BUTTON_Y = 220;

    void initClass(std::function<void()> callback = nullptr);

    const std::shared_ptr<CBlinckButton>& button() const { return button_; }
    bool pressed() const { return pressed_; }

    void dispose() override;

private:
    void press();

    std::function<void()> callback_;
    std::shared_ptr<CBlinckButton> button_;
    bool pressed_ = false;
};

}  // namespace zelvo
