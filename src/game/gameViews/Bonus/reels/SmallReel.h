#pragma once

#include "gameViews/Bonus/reels/ValueReel.h"

namespace zelvo {

// The inner value wheel ("reelbonus_smallreel.png"): it turns counter-clockwise and carries the
// first value of the bonus wheel.
class SmallReel : public ValueReel {
public:
    static constexpr Table ReelSmall = {0, 1, 5, 7, 3, 11, 9, 13};

    void initClass() override;
    const Table& table() const override { return ReelSmall; }
    int direction() const override { return -1; }
};

}  // namespace zelvo
