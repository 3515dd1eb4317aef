#pragma once

#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::controls {

using display::DisplayObject;
using display::Point;
using display::Rectangle;

// Places the items of a container. A layout works on real display objects of their own sizes
// (a layout group, a scroll container's content), and on items of one size that need not exist
// (the rows of a virtualised list): their positions, the content size, and which of them meet a
// visible rectangle. Sizes of the view may be NaN (unbounded). Padding surrounds the items.
class Layout {
public:
    virtual ~Layout() = default;

    double paddingTop() const { return padTop_; }
    void paddingTop(double v) { padTop_ = v; }
    double paddingRight() const { return padRight_; }
    void paddingRight(double v) { padRight_ = v; }
    double paddingBottom() const { return padBottom_; }
    void paddingBottom(double v) { padBottom_ = v; }
    double paddingLeft() const { return padLeft_; }
    void paddingLeft(double v) { padLeft_ = v; }
    void padding(double all) { padTop_ = padRight_ = padBottom_ = padLeft_ = all; }

    // Moves the items (they keep their sizes); returns the size of the content, padding included.
    virtual Point layout(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) const = 0;

    // For `count` items of `item` size each:
    virtual Point measureUniform(int count, Point item, double viewWidth, double viewHeight) const = 0;
    virtual Point positionOf(int index, int count, Point item, double viewWidth, double viewHeight) const = 0;
    // The indexes [first, end) of the items that meet `view` (content coordinates).
    virtual std::pair<int, int> visibleRange(int count, Point item, const Rectangle& view) const = 0;

    // Whether the items' cross size follows the view's (the vertical and horizontal layouts
    // stretch a list's rows across the view).
    virtual bool stretchesItems() const { return false; }
    // The size of the items along the cross axis when stretched, for a view of that size.
    virtual Point stretchedItem(Point item, double viewWidth, double viewHeight) const {
        (void)viewWidth;
        (void)viewHeight;
        return item;
    }

protected:
    double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
};

}  // namespace platform::controls
