/*
 * Replays the movie at every end; the counter runs on past 2, so GameMain hears once per start.
 */
#include "gameViews/barrel/Icons/BarrelReelIcon.h"

#include "gameViews/GameMain.h"

namespace zelvo {

void BarrelReelIcon::startAnimation() {
    mCounter_ = 0;
    play(false);
}

void BarrelReelIcon::movieEnded() {
    play(true);
    if (++mCounter_ == 2)
        if (auto main = GameMain::main()) main->reelIconPlaydSecondTime();
}

}  // namespace zelvo
