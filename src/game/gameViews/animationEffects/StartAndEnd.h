#pragma once

namespace zelvo {

// The path of an effect, in the coordinates of the effect layers (those of the game view: a stage
// point minus the game view's x and y).
struct StartAndEnd {
    double sx = 0;
    double sy = 0;
    double ex = 0;
    double ey = 0;

    // The control point of the flights' curve: the midpoint of start and end moved sideways by
    // half their distance, to the left of the direction of flight as seen on the screen (a
    // flight to the right bows upwards).
    double controlX() const { return sx + (ex - sx) / 2 + (ey - sy) / 2; }
    double controlY() const { return sy + (ey - sy) / 2 - (ex - sx) / 2; }
};

}  // namespace zelvo
