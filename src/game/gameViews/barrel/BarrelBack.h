#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The machine's back picture, at the barrel's origin at its own size.
class BarrelBack : public platform::display::Sprite {
public:
    void createNewBackground();
};

}  // namespace zelvo
