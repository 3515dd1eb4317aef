#pragma once

#include "gameViews/barrel/Icons/AtalasMovieBarrelIcon.h"

namespace zelvo {

// A scatter: its movie repeats from its first frame until the animation is stopped.
class ZelvoBarrelIcon : public AtalasMovieBarrelIcon {
public:
    void startAnimation() override { play(false); }

private:
    void movieEnded() override { play(true); }
};

}  // namespace zelvo
