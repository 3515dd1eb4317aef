#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace zelvo {

class RotateAnimationHelper {
public:
    // Turns the object further by `angleDegrees` (clockwise on screen) about `point` of its
    // parent's space.
    static void rotateAroundCenter(platform::display::DisplayObject& ob, double angleDegrees,
                                   const platform::display::Point& point);
};

}  // namespace zelvo
