#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The tutorial layer: the container the game screen puts among its layers, in which the
// tutorial's controller shows the hints. It has no behaviour of its own.
class TutorialView : public platform::display::Sprite {
public:
    TutorialView();
};

}  // namespace zelvo
