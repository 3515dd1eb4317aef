#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The caption between the next chakra and the opened column.
class InfoTextView : public platform::display::Sprite {};

}  // namespace zelvo
