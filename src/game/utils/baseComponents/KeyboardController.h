#pragma once

#include <cstdint>

#include "platform/display/Sprite.h"

namespace zelvo {

// Spins with the arrow keys: left (37) blue, right (39) red, as the two spin buttons do. An
// invisible object that draws nothing and takes no touches; while it is on the stage it hears
// every key pressed, also while a text control has the focus.
//
// A spin request is refused while `sWriteChat` is set, while there is no game screen or game
// model yet, while the drums are locked and while any popup is open; otherwise it goes to
// `GameMain::startRotation(direction, 1)`, 1 marking a spin started by a key.
class KeyboardController : public platform::display::Sprite {
public:
    static constexpr std::uint32_t KEY_LEFT = 37;
    static constexpr std::uint32_t KEY_RIGHT = 39;

    // While true the arrow keys do not spin: the preloader, the bonus wheel, the balancing-bonus
    // popup and the chat typing set it.
    static inline bool sWriteChat = false;

    KeyboardController();

private:
    void onKeyDown(std::uint32_t keyCode);
    static void startRotation(double direction);
};

}  // namespace zelvo
