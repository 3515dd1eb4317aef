#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The full-screen tiled background of the game screen. Here: an untouchable layer; its tiles
// grow around it.
class GameTextureBack : public platform::display::Sprite {
public:
    GameTextureBack() { touchable(false); }

    void initClass() {}
    void resizeContent() {}
};

}  // namespace zelvo
