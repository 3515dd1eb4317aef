/*
 * Places items one after another along a single axis, with one set of code for both directions.
 * The arithmetic is done in main and cross coordinates, and fromAxes turns the result into x and y
 * at the end. Real items are walked and placed one by one, while uniform items are computed from a
 * count or an index and one shared size.
 */
#include "platform/controls/StackLayout.h"

#include <algorithm>
#include <cmath>

namespace platform::controls {

Point StackLayout::layout(const std::vector<DisplayObject*>& items, double, double) const {
    double main = mainStart(), cross = 0;
    bool first = true;
    for (DisplayObject* item : items) {
        if (!first) main += gap_;
        first = false;
        const Point p = fromAxes(main, crossStart());
        item->x(p.x);
        item->y(p.y);
        main += vertical_ ? item->height() : item->width();
        cross = std::max(cross, vertical_ ? item->width() : item->height());
    }
    return fromAxes(main + mainEnd(), crossStart() + cross + crossEnd());
}

Point StackLayout::measureUniform(int count, Point item, double, double) const {
    const double size = vertical_ ? item.y : item.x;
    // Three items of 20 with a gap of 5 take 3 * 20 + 2 * 5 = 70; without the zero case, an empty
    // list would come out one gap short.
    const double main = count > 0 ? count * size + (count - 1) * gap_ : 0;
    return fromAxes(mainStart() + main + mainEnd(), crossStart() + (vertical_ ? item.x : item.y) + crossEnd());
}

Point StackLayout::positionOf(int index, int, Point item, double, double) const {
    const double size = vertical_ ? item.y : item.x;
    return fromAxes(mainStart() + index * (size + gap_), crossStart());
}

// Gives a half-open range [first, end). With a step of 20, start padding 10 and a view from 50 to
// 150, from is 40 and to is 140, so the range is {2, 7}. Rounding down and up keeps partly shown
// items.
std::pair<int, int> StackLayout::visibleRange(int count, Point item, const Rectangle& view) const {
    const double step = (vertical_ ? item.y : item.x) + gap_;
    if (count <= 0 || step <= 0) return {0, std::max(0, count)};
    const double from = (vertical_ ? view.y : view.x) - mainStart();
    const double to = from + (vertical_ ? view.height : view.width);
    const int first = std::clamp(static_cast<int>(std::floor(from / step)), 0, count);
    const int end = std::clamp(static_cast<int>(std::ceil(to / step)), first, count);
    return {first, end};
}

Point StackLayout::stretchedItem(Point item, double viewWidth, double viewHeight) const {
    const double view = vertical_ ? viewWidth : viewHeight;
    if (!std::isfinite(view)) return item;
    // The item's own size is the lower bound, so a narrow view never shrinks it.
    const double across = std::max(vertical_ ? item.x : item.y, view - crossStart() - crossEnd());
    return vertical_ ? Point{across, item.y} : Point{item.x, across};
}

}  // namespace platform::controls
