/*
 * Turns the star by mSpeed at each move and passes the new angle to the stone, until the braking
 * set by clickStop brings the speed down to STOP_SPEED.
 */
#include "gameViews/Bonus/reels/ReelStar.h"

#include "gameViews/Bonus/reels/ReelRuby.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ReelStar::initClass() {
    addCentred(MainTextureUI::ZELVO_REEL_STAR);
    ruby_ = std::make_shared<ReelRuby>();
    ruby_->initClass();
    ruby_->y(RUBY_Y);
    addChild(ruby_);
    mSpeed = TWO_PI / T;
}

double ReelStar::clickStop() {
    mBraking = mSpeed / mTime;
    // At full speed, one degree a frame, this adds 24 / 2 * 1 = 12 degrees to the current angle.
    double stop = mPath + mTime / 2.0 * mSpeed;
    if (stop > TWO_PI) stop -= TWO_PI;
    return stop;
}

void ReelStar::move() {
    mSpeed -= mBraking;
    if (mSpeed <= STOP_SPEED) {
        barrel_sounds::play(EmbdedSounds::ZELVO_REEL_WOOD_STOP);
        stopMove();
        return;
    }
    mPath = wrap(mPath + mSpeed);
    rotation(mPath);
    if (ruby_) ruby_->changeRubyAlpha(mPath);
}

}  // namespace zelvo
