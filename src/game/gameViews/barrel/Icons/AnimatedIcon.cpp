/*
 * Plays the movie, replays it at the first end and leaves it stopped at the second.
 */
#include "gameViews/barrel/Icons/AnimatedIcon.h"

namespace zelvo {

void AnimatedIcon::startAnimation() {
    mAnimationRepetitions = 1;
    play(true);
}

void AnimatedIcon::movieEnded() {
    movie_->stop();
    if (mAnimationRepetitions > 0) {
        --mAnimationRepetitions;
        play(true);
    }
}

}  // namespace zelvo
