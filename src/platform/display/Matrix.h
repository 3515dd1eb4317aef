#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

// A 2D affine transformation:
//   x' = a * x + c * y + tx
//   y' = b * x + d * y + ty
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double pa, double pb, double pc, double pd, double ptx, double pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // A clockwise rotation on screen (y grows downwards).
    static Matrix rotation(double radians);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transformPoint(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // The vector without the translation.
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The axis-aligned bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    // `then(m)`: this transformation followed by `m`.
    Matrix then(const Matrix& m) const;
    // This matrix followed by `m`, in place.
    Matrix& concat(const Matrix& m) { return *this = then(m); }
    // The inverse; a matrix that cannot be inverted gives all zeros but the translation back.
    Matrix inverted() const;
    double determinant() const { return a * d - b * c; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    bool operator==(const Matrix& m) const {
        return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty;
    }
};

}  // namespace platform::display
