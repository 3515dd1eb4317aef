#pragma once

#include <cstdint>

#include "platform/display/Sprite.h"
#include "ui/components/draw/DrawnPicture.h"

namespace zelvo {

// A 1-pixel vertical line, fully opaque and on whole pixels, from (0, 0) down `height` pixels,
// shown as one picture; the widget is flattened.
class VerticalLine : public platform::display::Sprite {
public:
    void init(int height = 155, std::uint32_t color = 0xF2D0AA);

    const std::shared_ptr<platform::display::Image>& picture() const { return picture_.image(); }

    void dispose() override;

private:
    DrawnPicture picture_;
};

}  // namespace zelvo
