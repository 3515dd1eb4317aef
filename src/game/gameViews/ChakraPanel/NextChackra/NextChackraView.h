#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The next chakra's container: the button and the ring around it.
class NextChackraView : public platform::display::Sprite {};

}  // namespace zelvo
