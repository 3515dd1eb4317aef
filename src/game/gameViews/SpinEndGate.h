#pragma once

namespace zelvo {

// The three conditions that hold the end of a spin: the first pass of the win cycle has ended
// (or there is no win line), the scatter-points flights have landed (or none started), and the
// bonus wheel has closed (or no bonus symbol shows). The gate opens once per spin: the first
// time all three hold it answers true, and never again until it is reset for the next spin.
class SpinEndGate {
public:
    bool mFirstAnimationWinEnded = false;
    bool mZelvoEffectEnded = false;
    bool mZelvoReelEnded = false;

    bool allMet() const { return mFirstAnimationWinEnded && mZelvoEffectEnded && mZelvoReelEnded; }
    // Meets every condition at once (a spin that presents nothing).
    void meetAll() { mFirstAnimationWinEnded = mZelvoEffectEnded = mZelvoReelEnded = true; }
    // True once, when every condition holds.
    bool tryOpen();
    bool opened() const { return opened_; }
    void reset();

private:
    bool opened_ = false;
};

}  // namespace zelvo
