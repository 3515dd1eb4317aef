#include "gameViews/GameModel.h"

namespace zelvo {

void GameModel::barrelStartRotation(double direction, int startLine) {
    if (isBarrelLocked()) return;
    state_ = STATE_ROTATION;
    lastDirection_ = direction;
    lastStartLine_ = startLine;
}

void GameModel::burrelStoped() {
    if (state_.empty()) return;
    state_ = STATE_STOP;
    dispatchEventWith(BARREL_STOPED);
}

}  // namespace zelvo
