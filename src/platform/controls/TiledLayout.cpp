/*
 * Arranges equal tiles in lines, where `rows_` chooses whether a line is a row or a column.
 * Position, measured size and visible range all take their line length from tilesPerLine, so they
 * agree as long as they are given the same count, tile and view size.
 */
#include "platform/controls/TiledLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {

int TiledLayout::tilesPerLine(int count, Point tile, double viewWidth, double viewHeight) const {
    if (requested_ > 0) return requested_;
    const double view = rows_ ? viewWidth - padLeft_ - padRight_ : viewHeight - padTop_ - padBottom_;
    const double size = rows_ ? tile.x : tile.y, gap = rows_ ? hGap_ : vGap_;
    // With an unbounded view or no positive step, all tiles go on one line. The result is at least
    // 1, as callers divide by it.
    if (!std::isfinite(view) || size + gap <= 0) return std::max(1, count);
    // n tiles need n * size + (n - 1) * gap, hence the gap added to the view: 100 wide with tiles
    // of 30 and gap 5 gives 105 / 35 = 3.
    return std::max(1, static_cast<int>(std::floor((view + gap) / (size + gap))));
}

Point TiledLayout::positionOf(int index, int count, Point tile, double viewWidth, double viewHeight) const {
    const int per = tilesPerLine(count, tile, viewWidth, viewHeight);
    const int along = index % per, line = index / per;
    if (rows_) return {padLeft_ + along * (tile.x + hGap_), padTop_ + line * (tile.y + vGap_)};
    return {padLeft_ + line * (tile.x + hGap_), padTop_ + along * (tile.y + vGap_)};
}

Point TiledLayout::measureUniform(int count, Point tile, double viewWidth, double viewHeight) const {
    if (count <= 0) return {padLeft_ + padRight_, padTop_ + padBottom_};
    // Capped by the count so that a short single line is not measured with empty cells; the early
    // return above keeps this from being zero.
    const int per = std::min(count, tilesPerLine(count, tile, viewWidth, viewHeight));
    const int lines = (count + per - 1) / per;
    const int columns = rows_ ? per : lines, rowsCount = rows_ ? lines : per;
    return {padLeft_ + columns * tile.x + (columns - 1) * hGap_ + padRight_,
            padTop_ + rowsCount * tile.y + (rowsCount - 1) * vGap_ + padBottom_};
}

Point TiledLayout::layout(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) const {
    Point tile;
    // Width and height are maximised separately, so they may come from different items.
    for (DisplayObject* item : items) {
        tile.x = std::max(tile.x, item->width());
        tile.y = std::max(tile.y, item->height());
    }
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const Point p = positionOf(i, count, tile, viewWidth, viewHeight);
        items[static_cast<std::size_t>(i)]->x(p.x);
        items[static_cast<std::size_t>(i)]->y(p.y);
    }
    return measureUniform(count, tile, viewWidth, viewHeight);
}

std::pair<int, int> TiledLayout::visibleRange(int count, Point tile, const Rectangle& view) const {
    if (count <= 0) return {0, 0};
    const int per = tilesPerLine(count, tile, view.width, view.height);
    const double step = rows_ ? tile.y + vGap_ : tile.x + hGap_;
    if (step <= 0) return {0, count};
    const double from = rows_ ? view.y - padTop_ : view.x - padLeft_;
    const double to = from + (rows_ ? view.height : view.width);
    const int lines = (count + per - 1) / per;
    const int firstLine = std::clamp(static_cast<int>(std::floor(from / step)), 0, lines);
    const int endLine = std::clamp(static_cast<int>(std::ceil(to / step)), firstLine, lines);
    return {std::min(count, firstLine * per), std::min(count, endLine * per)};
}

}  // namespace platform::controls
