#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Pixels.h"

namespace zelvo::test {

// The stage pixels a display object really covers: the box of the pixels that change when it is
// hidden. Empty (width 0) when hiding it changes nothing.
struct DrawnBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    double middleX() const { return (left + right + 1) / 2.0; }
    double middleY() const { return (top + bottom + 1) / 2.0; }
};

// The box between two pictures of the same size: where they differ.
inline DrawnBox differingBox(const platform::render::Pixels& a, const platform::render::Pixels& b) {
    DrawnBox box{a.width, a.height, -1, -1};
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    if (box.right < 0) return {};
    return box;
}

// Where `node` is drawn on the stage.
inline DrawnBox drawnBox(platform::render::DisplayRenderer& painter, platform::display::Stage& stage,
                         platform::display::DisplayObject& node) {
    const auto shown = painter.captureStage(stage);
    const bool visible = node.visible();
    node.visible(false);
    const auto hidden = painter.captureStage(stage);
    node.visible(visible);
    return differingBox(shown, hidden);
}

}  // namespace zelvo::test
