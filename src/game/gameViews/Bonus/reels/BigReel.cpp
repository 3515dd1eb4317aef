/*
 * Adds the centred wheel picture, then runs the setup in ValueReel.
 */
#include "gameViews/Bonus/reels/BigReel.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void BigReel::initClass() {
    addCentred(MainTextureUI::REELBONUS_BIGREEL);
    ValueReel::initClass();
}

}  // namespace zelvo
