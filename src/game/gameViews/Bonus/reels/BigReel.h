#pragma once

#include "gameViews/Bonus/reels/ValueReel.h"

namespace zelvo {

// The outer value wheel ("reelbonus_bigreel.png"): it turns clockwise and carries the second
// value of the bonus wheel.
class BigReel : public ValueReel {
public:
    static constexpr Table ReelBig = {2, 10, 14, 100, 6, 12, 4, 8};

    void initClass() override;
    const Table& table() const override { return ReelBig; }
    int direction() const override { return 1; }
};

}  // namespace zelvo
