#pragma once
// Five plain pictures of 100 x 40 for the state buttons, one colour each.

#include "platform/display/Texture.h"
#include "utils/components/buttonStates/TextureStatesForButton.h"

namespace zelvo::test {

inline TextureStatesForButton fiveStates() {
    using platform::display::Texture;
    TextureStatesForButton s;
    s.up = Texture::fromColor(100, 40, 0xFF2060A0);
    s.down = Texture::fromColor(100, 40, 0xFF103050);
    s.over = Texture::fromColor(100, 40, 0xFF40A0FF);
    s.disabled = Texture::fromColor(100, 40, 0xFF808080);
    s.choosen = Texture::fromColor(100, 40, 0xFFFFC000);
    return s;
}

}  // namespace zelvo::test
