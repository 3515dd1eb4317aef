#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

// A skin picture of the footer and the clouds by its frame name. Until the skin's atlases are
// reached from these views, a plain rectangle of the picture's size stands for the frame; the
// holder carries the frame's name and takes no touches.
class FooterPicture {
public:
    static std::shared_ptr<platform::display::Sprite> make(const std::string& frame, double width, double height,
                                                           std::uint32_t color);
};

}  // namespace zelvo
