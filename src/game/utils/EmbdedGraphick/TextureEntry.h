#pragma once

#include <optional>
#include <string>

#include "platform/display/Rectangle.h"

namespace zelvo {

// A named picture of the packaged atlases: the frame's name (or, for a clip, the prefix its
// frames share), the logical id of the atlas that holds it and, for a picture that stretches,
// the centre of its nine slices in pixels of the frame.
struct TextureEntry {
    std::string name;
    std::string atlas;
    std::optional<platform::display::Rectangle> scaleRect;
};

}  // namespace zelvo
