#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The balancing window's background, flattened: the shadow stretched to 910 by 731 at (-8, -8),
// the bonus window back, the bonus panel at (198, 160) and the title picture at (285.5, 90).
class BalancingBack : public platform::display::Sprite {
public:
    void initClass();
};

}  // namespace zelvo
