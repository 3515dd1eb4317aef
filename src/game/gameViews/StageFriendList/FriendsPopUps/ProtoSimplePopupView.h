#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The view of a friend popup: a plain container of all its content; its position is the popup's
// place in the friend popup layer.
class ProtoSimplePopupView : public platform::display::Sprite {};

}  // namespace zelvo
