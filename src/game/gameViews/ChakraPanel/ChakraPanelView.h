#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The chakra panel's container: the opened column at (0, 80), the next chakra at (0, 0), the
// caption at (0, -5) and the info popups' layer on top.
class ChakraPanelView : public platform::display::Sprite {};

}  // namespace zelvo
