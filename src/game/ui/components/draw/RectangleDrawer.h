#pragma once

#include <cstdint>

#include "platform/display/Sprite.h"
#include "ui/components/draw/DrawnPicture.h"

namespace zelvo {

// A filled rectangle with a border and optionally rounded corners, drawn as vector shapes and
// shown as one picture: the border colour fills the whole rectangle and the fill colour is
// painted over it, `lineThickness` in from each side (so with a fill alpha below 1 the border
// colour shows through). The look is read by the next `init`.
class RectangleDrawer : public platform::display::Sprite {
public:
    static constexpr int ROUND_TYPE_CENTER = 0;  // all four corners rounded
    static constexpr int ROUND_TYPE_TOP = 1;     // the two top corners
    static constexpr int ROUND_TYPE_BOTTOM = 2;  // the two bottom corners

    int lineThickness() const { return lineThickness_; }
    void lineThickness(int v) { lineThickness_ = v; }
    std::uint32_t lineColor() const { return lineColor_; }
    void lineColor(std::uint32_t v) { lineColor_ = v; }
    int round() const { return round_; }
    void round(int v) { round_ = v; }
    int roundType() const { return roundType_; }
    void roundType(int v) { roundType_ = v; }

    // Draws the rectangle and shows it in place of the previous one. The border's alpha is
    // `alphaLine`, or `alpha` when it is -1. With corners rounded and a `roundType` other than
    // the three, nothing is drawn.
    void init(std::uint32_t color, double width, int height, double alpha = 1, double alphaLine = -1);

    // The picture (none before the first init).
    const std::shared_ptr<platform::display::Image>& picture() const { return picture_.image(); }

    void dispose() override;

private:
    int lineThickness_ = 0;
    std::uint32_t lineColor_ = 0x000000;
    int round_ = 0;
    int roundType_ = ROUND_TYPE_CENTER;
    DrawnPicture picture_;
};

}  // namespace zelvo
