/*
 * Adds the wheel's picture, then leaves the starting speed to ValueReel::initClass.
 */
#include "gameViews/Bonus/reels/SmallReel.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void SmallReel::initClass() {
    addCentred(MainTextureUI::REELBONUS_SMALLREEL);
    ValueReel::initClass();
}

}  // namespace zelvo
