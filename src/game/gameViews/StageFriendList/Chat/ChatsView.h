#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The chat's container in the friends panel: the window at x 30 and the bubble beneath it.
class ChatsView : public platform::display::Sprite {};

}  // namespace zelvo
