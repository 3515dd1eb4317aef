/*
 * Draws border and fill as two stacked vector shapes and hands them to DrawnPicture, which turns
 * them into the single image shown.
 */
#include "ui/components/draw/RectangleDrawer.h"

#include <algorithm>

#include "platform/canvas/DisplayNode.h"

namespace zelvo {

void RectangleDrawer::init(std::uint32_t color, double width, int height, double alpha, double alphaLine) {
    picture_.clear();
    const double borderAlpha = alphaLine == -1 ? alpha : alphaLine;
    const double t = lineThickness_;
    auto drawing = std::make_shared<platform::canvas::Shape>();
    auto& g = drawing->graphics();
    auto shapes = [&](double outer, bool top, bool bottom) {
        // Taking the thickness off the radius keeps the border even around the corner: radius 10
        // with thickness 2 gives 8, and a thickness above the radius gives square inner corners.
        const double inner = std::max(0.0, outer - t);
        g.beginFill(lineColor_, borderAlpha);
        g.drawRoundRectComplex(0, 0, width, height, top ? outer : 0, top ? outer : 0, bottom ? outer : 0,
                               bottom ? outer : 0);
        g.endFill();
        g.beginFill(color, alpha);
        // At width 100 and thickness 2 the fill starts at 2 and is 96 wide.
        g.drawRoundRectComplex(t, t, width - 2 * t, height - 2 * t, top ? inner : 0, top ? inner : 0,
                               bottom ? inner : 0, bottom ? inner : 0);
        g.endFill();
    };
    if (round_ > 0) {
        if (roundType_ == ROUND_TYPE_CENTER) shapes(round_, true, true);
        else if (roundType_ == ROUND_TYPE_TOP) shapes(round_, true, false);
        else if (roundType_ == ROUND_TYPE_BOTTOM) shapes(round_, false, true);
    } else {
        shapes(0, false, false);
    }
    picture_.show(*this, *drawing);
}

void RectangleDrawer::dispose() {
    // The picture's texture belongs to picture_, so it is freed here before the sprite goes.
    picture_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
