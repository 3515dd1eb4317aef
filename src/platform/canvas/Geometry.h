#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::canvas {

// The native drawing layer measures in the display framework's geometry.
using Point = display::Point;
using Rectangle = display::Rectangle;
using Matrix = display::Matrix;

// The box a gradient is spread over: the gradient's -819.2..819.2 square mapped onto
// `width` x `height` at (tx, ty), turned by `rotation` radians (clockwise) about the box's middle.
inline Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0) {
    Matrix m = Matrix::scaling(width / 1638.4, height / 1638.4).then(Matrix::rotation(rotation));
    m.tx = tx + width / 2;
    m.ty = ty + height / 2;
    return m;
}

}  // namespace platform::canvas
