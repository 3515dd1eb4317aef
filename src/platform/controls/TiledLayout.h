#pragma once

#include <algorithm>

#include "platform/controls/Layout.h"

namespace platform::controls {

// Items in tiles of one size (the largest item's), filling lines: the base of the tiled rows
// layout (lines are rows, filled left to right, stacked downwards) and the tiled columns layout
// (lines are columns, filled top to bottom, stacked rightwards). A line holds the requested
// number of tiles, or as many as fit into the view (at least one). Tiles stand at the top left
// of their cells, `horizontalGap` and `verticalGap` apart.
class TiledLayout : public Layout {
public:
    explicit TiledLayout(bool rows) : rows_(rows) {}

    double horizontalGap() const { return hGap_; }
    void horizontalGap(double v) { hGap_ = v; }
    double verticalGap() const { return vGap_; }
    void verticalGap(double v) { vGap_ = v; }
    void gap(double v) { hGap_ = vGap_ = v; }

    // Tiles in a line for `count` tiles of `tile` size in a view of that size.
    int tilesPerLine(int count, Point tile, double viewWidth, double viewHeight) const;

    Point layout(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) const override;
    Point measureUniform(int count, Point item, double viewWidth, double viewHeight) const override;
    Point positionOf(int index, int count, Point item, double viewWidth, double viewHeight) const override;
    std::pair<int, int> visibleRange(int count, Point item, const Rectangle& view) const override;

protected:
    // 0: as many as fit.
    int requested_ = 0;

private:
    bool rows_;
    double hGap_ = 0, vGap_ = 0;
};

}  // namespace platform::controls
