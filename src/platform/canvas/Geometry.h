#pragma once

#include <algorithm>
#include <cmath>

namespace platform::canvas {

// An axis-aligned rectangle in pixels; empty when its width or height is not above 0.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < right() && py < bottom();
    }
    // The smallest rectangle holding both; an empty side is ignored.
    Rectangle united(const Rectangle& o) const {
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // The box a gradient is spread over: the gradient's -819.2..819.2 square mapped onto
    // `width` x `height` at (tx, ty), turned by `rotation` radians about the box's middle.
    static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0,
                              double ty = 0) {
        Matrix m = scaling(width / 1638.4, height / 1638.4);
        m = m.then(Matrix::rotation(rotation));
        m.tx = tx + width / 2;
        m.ty = ty + height / 2;
        return m;
    }

    // This transform followed by `o`.
    Matrix then(const Matrix& o) const {
        return {a * o.a + b * o.c,         a * o.b + b * o.d,         c * o.a + d * o.c,
                c * o.b + d * o.d,         tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    void apply(double& x, double& y) const {
        double nx = a * x + c * y + tx;
        y = b * x + d * y + ty;
        x = nx;
    }
    // The bounds of a rectangle after this transform.
    Rectangle mapRect(const Rectangle& r) const {
        double xs[4] = {r.x, r.right(), r.x, r.right()};
        double ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
        double l = 1e300, t = 1e300, rt = -1e300, bt = -1e300;
        for (int i = 0; i < 4; ++i) {
            apply(xs[i], ys[i]);
            l = std::min(l, xs[i]);
            t = std::min(t, ys[i]);
            rt = std::max(rt, xs[i]);
            bt = std::max(bt, ys[i]);
        }
        return {l, t, rt - l, bt - t};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace platform::canvas
