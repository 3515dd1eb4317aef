#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

// The footer's background picture, drawn with its bottom edge on the footer's origin; static and
// untouchable.
class FooterBackground : public platform::display::Sprite {
public:
    static constexpr const char* GAME_FOOTER_BG = "game_footer_bg.png";
    static constexpr double WIDTH = 1100;
    static constexpr double HEIGHT = 140;

    FooterBackground();
};

}  // namespace zelvo
