/*
 * Adds the cover picture with the inherited addCentred before flattening, so the cache contains
 * it.
 */
#include "gameViews/Bonus/reels/ReelCover.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ReelCover::initClass() {
    addCentred(MainTextureUI::ZELVO_REEL_COVER);
    flatten();
}

}  // namespace zelvo
