#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The layer the chakra info popup lies in.
class ChakraPopupsView : public platform::display::Sprite {};

}  // namespace zelvo
