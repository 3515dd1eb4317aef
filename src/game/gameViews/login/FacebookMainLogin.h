#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The guest's social-network login button, in its least form until the login screens land: an
// empty view.
class FacebookMainLogin : public platform::display::Sprite {};

}  // namespace zelvo
