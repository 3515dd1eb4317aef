#pragma once

namespace zelvo {

// The bookkeeping of the scatter flights: how many are under way, what a landing point adds, and
// the report that the last one has landed.
class ZelvoFlyAfterEffect {
public:
    ZelvoFlyAfterEffect() = delete;

    // The flights that left and have not landed.
    static int mCounter();
    static void addZelvoEffect();
    // A point lands: the counter shows one more, never beyond the stored points (which the spin
    // answer has already raised), and the footer's points win of the spin rises by one.
    static void addZelvoValue();
    // A flight is over; after the last one, with none waiting to leave, the points effect ends.
    static void removeZelvoEffect();
    static void endZelvoEffect();
    static void updateZelvoValue() {}
    static void reset();
};

}  // namespace zelvo
