#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class AnimatedButton;

// The chat window's pin: two state buttons of "small_320", one shown at a time, the pinned
// picture while pinned (the window stays open after a message) and the open pin while not.
// Touching the shown one switches to the other state. Entering the unpinned state dispatches
// "on_pinned", entering the pinned state "on_unpinned" (the names run opposite to the state
// reached). A pin built unpinned passes through the pinned state first, before anyone listens.
class ButtonPin : public platform::display::Sprite {
public:
    static constexpr const char* ON_PINNED = "on_pinned";
    static constexpr const char* ON_UNPINNED = "on_unpinned";
    static constexpr const char* ATLAS = "small_320";

    explicit ButtonPin(bool isPinned = true);

    // True while pinned.
    bool on() const { return pinned_; }

    const std::shared_ptr<AnimatedButton>& pinnedButton() const { return pinnedButton_; }
    const std::shared_ptr<AnimatedButton>& unpinnedButton() const { return unpinnedButton_; }

    void dispose() override;

private:
    void pinned();
    void unpinned();

    bool pinned_ = true;
    std::shared_ptr<AnimatedButton> pinnedButton_;
    std::shared_ptr<AnimatedButton> unpinnedButton_;
};

}  // namespace zelvo
