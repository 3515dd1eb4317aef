/*
 * Turns a display object about a given point by moving that point to the origin, rotating, and
 * moving it back.
 */
#include "utils/helpers/animations/RotateAnimationHelper.h"

#include <numbers>

#include "platform/display/Matrix.h"

namespace zelvo {

using platform::display::Matrix;

void RotateAnimationHelper::rotateAroundCenter(platform::display::DisplayObject& ob, double angleDegrees,
                                               const platform::display::Point& point) {
    // Starts from the present transform, so turns add up: two calls of 45 degrees about one point
    // make 90.
    Matrix m = ob.transformationMatrix();
    m.concat(Matrix::translation(-point.x, -point.y));
    m.concat(Matrix::rotation(angleDegrees * std::numbers::pi / 180.0));
    m.concat(Matrix::translation(point.x, point.y));
    ob.transformationMatrix(m);
}

}  // namespace zelvo
