#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// A star of a scatter point's trail: one picture with its top-left corner at the origin.
class ZelvoStarEffectView : public platform::display::Sprite {
public:
    static constexpr const char* BLUE_STAR = "game_zelvo_anim_star_blue.png";
    static constexpr const char* RED_STAR = "game_zelvo_anim_star_red.png";

    // Makes the picture of the type ("red", else blue) and then calls `created`.
    void initClass(const std::string& type, std::function<void()> created);
    const std::shared_ptr<platform::display::Image>& image() const { return image_; }

private:
    std::shared_ptr<platform::display::Image> image_;
};

}  // namespace zelvo
