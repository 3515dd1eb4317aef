#pragma once

#include <array>
#include <functional>

#include "gameViews/Bonus/reels/ProtoReel.h"

namespace zelvo {

// What the two value wheels share: eight sectors of pi/4 carrying a table's values, a full speed
// of one turn in `T` frames, and the stop that brakes evenly onto a sector. The small wheel turns
// counter-clockwise, the big one clockwise (`direction`).
class ValueReel : public ProtoReel {
public:
    static constexpr int T = 200;
    static constexpr int SECTORS = 8;
    using Table = std::array<int, SECTORS>;

    // Full speed from here on.
    void initClass() override;

    // Brakes so that the stone, resting at `stopAngle`, stands over a random point of the middle
    // half of sector `index`; `callback` is called once when the wheel stands.
    void moveStop(double stopAngle, int index, std::function<void()> callback);
    // The speed divided by half the full speed: 2 at full speed.
    double procentSpeed() const { return mSpeed / (maxSpeed / 2); }
    bool isStoped = false;

    // The sector of the table that carries `value`: the first from index 0 up, 7 when none does.
    int indexOf(int value) const;
    virtual const Table& table() const = 0;
    // +1 clockwise, -1 counter-clockwise.
    virtual int direction() const = 0;

    // The braking distance from `angle` to `target` in the direction `direction`: at least pi,
    // a full turn added while it is below pi.
    static double brakingDistance(double angle, double target, int direction);

    double maxSpeed = TWO_PI / T;

protected:
    void move() override;

private:
    std::function<void()> callback_;
};

}  // namespace zelvo
