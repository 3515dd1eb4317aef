#include "ui/components/draw/VerticalLine.h"

#include "platform/canvas/DisplayNode.h"

namespace zelvo {

void VerticalLine::init(int height, std::uint32_t color) {
    auto drawing = std::make_shared<platform::canvas::Shape>();
    auto& g = drawing->graphics();
    // Pixel hinting puts the line on the centres of one pixel column; square caps make its ends
    // whole pixels instead of half-covered ones.
    g.lineStyle(1, color, 1.0, true, platform::canvas::CapsStyle::Square);
    g.moveTo(0, 0);
    g.lineTo(0, height);
    picture_.show(*this, *drawing);
    unflatten();
    flatten();
}

void VerticalLine::dispose() {
    picture_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
