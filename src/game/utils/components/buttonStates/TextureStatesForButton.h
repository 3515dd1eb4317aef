#pragma once

#include <memory>

#include "platform/display/Texture.h"

namespace zelvo {

// One texture for each of the five looks of a state button. The record only refers to the
// textures: they belong to their atlas, and neither the record nor a button that takes it
// frees them. An unset state shows nothing.
struct TextureStatesForButton {
    std::shared_ptr<platform::display::Texture> up;
    std::shared_ptr<platform::display::Texture> down;
    std::shared_ptr<platform::display::Texture> over;
    std::shared_ptr<platform::display::Texture> disabled;
    std::shared_ptr<platform::display::Texture> choosen;
};

}  // namespace zelvo
