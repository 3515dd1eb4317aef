#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The friend popup layer: the parent of every open friend popup's view, in stacking order. It lies
// in the game view's coordinates.
class FriendsPopupView : public platform::display::Sprite {};

}  // namespace zelvo
