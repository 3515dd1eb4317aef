#pragma once

#include <algorithm>

#include "platform/display/Point.h"

namespace platform::display {

// An axis-aligned rectangle: top-left corner and size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rectangle() = default;
    Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Right and bottom edges are outside, so touching rectangles do not overlap.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool contains(const Point& p) const { return contains(p.x, p.y); }

    // The overlap of two rectangles; an empty rectangle when they do not overlap.
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return Rectangle{};
        return Rectangle{l, t, r - l, b - t};
    }
    bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }

    // The smallest rectangle that holds both.
    Rectangle unite(const Rectangle& o) const {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return Rectangle{l, t, r - l, b - t};
    }

    bool operator==(const Rectangle& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

}  // namespace platform::display
