#pragma once

#include <memory>

#include "gameViews/Bonus/reels/ProtoReel.h"

namespace zelvo {

class ReelRuby;

// The eight-pointed star with its stone at (0, -140): it turns clockwise, one turn in `T`
// frames, recolouring the stone as it goes, and brakes to a stop in `mTime` frames when asked.
class ReelStar : public ProtoReel {
public:
    static constexpr int T = 360;
    static constexpr int mTime = 24;
    static constexpr double RUBY_Y = -140;

    void initClass() override;
    // Starts the braking and gives the angle the star will come to rest at: the angle plus the
    // way covered while the speed falls evenly to 0 in `mTime` frames (less a turn above 2*pi).
    double clickStop();

    const std::shared_ptr<ReelRuby>& ruby() const { return ruby_; }

protected:
    void move() override;

private:
    std::shared_ptr<ReelRuby> ruby_;
};

}  // namespace zelvo
