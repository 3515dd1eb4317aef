#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The top-right corner's container; it holds nothing.
class TopRightPanelView : public platform::display::Sprite {};

}  // namespace zelvo
