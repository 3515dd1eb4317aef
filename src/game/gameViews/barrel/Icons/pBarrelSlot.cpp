/*
 * Fits a picture to its face: width 120 gives x -60.
 */
#include "gameViews/barrel/Icons/pBarrelSlot.h"

namespace zelvo {

void pBarrelSlot::place(platform::display::DisplayObject& object) const {
    object.width(mCurrentWidth);
    object.x(-mCurrentWidth / 2);
}

}  // namespace zelvo
