#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The machine's front cover over the drums, at the barrel's origin at its own size; it takes
// no touches, so a finger reaches the drums below it.
class BarrelFront : public platform::display::Sprite {
public:
    BarrelFront() { touchable(false); }
    void createNewFront();
};

}  // namespace zelvo
