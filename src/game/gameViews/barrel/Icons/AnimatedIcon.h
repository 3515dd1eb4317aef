#pragma once

#include "gameViews/barrel/Icons/AtalasMovieBarrelIcon.h"

namespace zelvo {

// A line symbol: its movie plays twice when the symbol wins, then rests on its first frame.
class AnimatedIcon : public AtalasMovieBarrelIcon {
public:
    void startAnimation() override;

private:
    void movieEnded() override;
    int mAnimationRepetitions = 0;
};

}  // namespace zelvo
