#include "gameViews/Bonus/reels/ReelsView.h"

#include "gameViews/Bonus/reels/BigReel.h"
#include "gameViews/Bonus/reels/ReelStar.h"
#include "gameViews/Bonus/reels/SmallReel.h"

namespace zelvo {

ReelsView::ReelsView() { loadComplete(); }

void ReelsView::dispose() {
    // The wheel pieces are children: the container's disposal frees them and ends their frame handlers.
    smallReel_.reset();
    bigReel_.reset();
    starReel_.reset();
    GameSprite::dispose();
}

}  // namespace zelvo
