#pragma once

#include <cstdint>

#include "platform/display/Sprite.h"
#include "ui/components/draw/DrawnPicture.h"

namespace zelvo {

// A 1-pixel horizontal separator of the friend popups, from (0, 0) `length` pixels to the right,
// drawn once into a picture that every separator of that length and colour shares.
class PopupSeparator : public platform::display::Sprite {
public:
    static constexpr std::uint32_t COLOR = 0xF2D0AA;
    // The lengths: the chain invitation popups and the game invitation have the longer line.
    static constexpr int SHORT = 180;
    static constexpr int LONG = 185;

    explicit PopupSeparator(int length = SHORT, std::uint32_t color = COLOR);

    const std::shared_ptr<platform::display::Image>& picture() const { return picture_.image(); }

    void dispose() override;

private:
    DrawnPicture picture_;
};

}  // namespace zelvo
