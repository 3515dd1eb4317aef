/*
 * Latches the end of a spin, so repeated checks report it once until reset() rearms the gate.
 */
#include "gameViews/SpinEndGate.h"

namespace zelvo {

bool SpinEndGate::tryOpen() {
    if (opened_ || !allMet()) return false;
    opened_ = true;
    return true;
}

void SpinEndGate::reset() {
    mFirstAnimationWinEnded = mZelvoEffectEnded = mZelvoReelEnded = false;
    opened_ = false;
}

}  // namespace zelvo
