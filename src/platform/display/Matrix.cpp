/*
 * Builds, combines and inverts 2D affine transforms held as six numbers.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

Matrix Matrix::rotation(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // All four corners are needed, since rotation can make any of them the extreme: a quarter turn
    // takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    Point p[4] = {transformPoint(r.x, r.y), transformPoint(r.right(), r.y), transformPoint(r.x, r.bottom()),
                  transformPoint(r.right(), r.bottom())};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Applies this matrix first and `m` second: a shift by 10 then a scale by 2 gives tx 20, the
// reverse order 10.
Matrix Matrix::then(const Matrix& m) const {
    return {a * m.a + b * m.c,         a * m.b + b * m.d,         c * m.a + d * m.c,
            c * m.b + d * m.d,         tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

Matrix Matrix::inverted() const {
    double det = determinant();
    // With no inverse, as at scale 0, this avoids dividing by zero and sends every point to (-tx,
    // -ty).
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace platform::display
