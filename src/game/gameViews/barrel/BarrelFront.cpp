/*
 * Hangs the cover picture as a child; without a picture the layer stays empty.
 */
#include "gameViews/barrel/BarrelFront.h"

#include "gameViews/barrel/BarrelArt.h"

namespace zelvo {

void BarrelFront::createNewFront() {
    if (auto image = BarrelArt::picture(BarrelArt::GAME_BARREL_COVER)) addChild(image);
}

}  // namespace zelvo
