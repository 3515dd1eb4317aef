/*
 * Hangs the back picture as a child; without a picture the sprite stays empty.
 */
#include "gameViews/barrel/BarrelBack.h"

#include "gameViews/barrel/BarrelArt.h"

namespace zelvo {

void BarrelBack::createNewBackground() {
    if (auto image = BarrelArt::picture(BarrelArt::GAME_BARREL)) addChild(image);
}

}  // namespace zelvo
