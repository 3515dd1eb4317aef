#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The column of opened chakras.
class AlradyOpenChackrasView : public platform::display::Sprite {};

}  // namespace zelvo
