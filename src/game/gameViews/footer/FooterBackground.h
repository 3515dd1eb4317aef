#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The footer's background picture ("game_footer_bg.png"), drawn with its bottom edge on the
// footer's origin; static and untouchable. Without the skin's atlas it is empty.
class FooterBackground : public platform::display::Sprite {
public:
    FooterBackground();

    const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }

private:
    std::shared_ptr<platform::display::Image> picture_;
};

}  // namespace zelvo
