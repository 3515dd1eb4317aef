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

    explicit PopupSeparator(int length = 180, std::uint32_t color = COLOR);

    const std::shared_ptr<platform::display::Image>& picture() const { return picture_.image(); }

    void dispose() override;

private:
    DrawnPicture picture_;
};

}  // namespace zelvo
