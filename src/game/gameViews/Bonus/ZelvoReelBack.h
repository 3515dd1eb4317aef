#pragma once

#include "utils/GameSprite.h"

namespace zelvo {

// The bonus wheel window's frame: the shadow stretched 8 px round the big background, drawn as
// one cached picture.
class ZelvoReelBack : public GameSprite {
public:
    static constexpr double SHADOW = 8;

    void createBackground();
};

}  // namespace zelvo
