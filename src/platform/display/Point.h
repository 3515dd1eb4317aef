#pragma once

#include <cmath>

namespace platform::display {

// A point or a vector in some coordinate space (x to the right, y down).
struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double f) const { return {x * f, y * f}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    double length() const { return std::hypot(x, y); }

    static double distance(const Point& a, const Point& b) { return (a - b).length(); }
};

// Degrees to the radians that `DisplayObject::rotation` takes, and back.
constexpr double deg2rad(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }
constexpr double rad2deg(double radians) { return radians * 180.0 / 3.14159265358979323846; }

}  // namespace platform::display
