#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The drum window: the five drums one under the other, clipped to the drums' width.
class BarrelVadarView : public platform::display::Sprite {
public:
    BarrelVadarView();
};

}  // namespace zelvo
