#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The invite button, in its least form until it lands: it starts hidden at opacity 0 and `show()`
// reveals it.
class MainInviteButton : public platform::display::Sprite {
public:
    MainInviteButton();
    void show();
};

}  // namespace zelvo
