#pragma once

#include "gameViews/barrel/Icons/AtalasMovieBarrelIcon.h"

namespace zelvo {

// The bonus symbol: its movie repeats until stopped; at the second end after a start the game
// screen learns that the symbol has shown itself twice (once per start).
class BarrelReelIcon : public AtalasMovieBarrelIcon {
public:
    void startAnimation() override;
    int mCounter() const { return mCounter_; }

private:
    void movieEnded() override;
    int mCounter_ = 0;
};

}  // namespace zelvo
