#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The still background at the centre of the wheels ("reelbonus_center_bg.png"), centred and
// drawn as one cached picture.
class ReelCenter : public platform::display::Sprite {
public:
    void initClass();
};

}  // namespace zelvo
