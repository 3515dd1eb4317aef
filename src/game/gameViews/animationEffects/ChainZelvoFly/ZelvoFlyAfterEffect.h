#pragma once

namespace zelvo::ChainZelvoFly {

// What a landing chain point adds: one point to the player's stored points, shown at once on the
// counter. Chain points report to no spin.
class ZelvoFlyAfterEffect {
public:
    ZelvoFlyAfterEffect() = delete;

    // The stored points rise by one (their change announced) and the counter shows the new total;
    // only a point that is not the live chain's also counts in the footer's points win.
    static void addZelvoValue(bool isChain);
    // Set by the starter; nothing reads it.
    static bool lastZelvo() { return lastZelvo_; }
    static void lastZelvo(bool value) { lastZelvo_ = value; }

private:
    static inline bool lastZelvo_ = false;
};

}  // namespace zelvo::ChainZelvoFly
