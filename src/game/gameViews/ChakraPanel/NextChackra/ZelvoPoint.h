#pragma once

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// One point of the chakra panel's ring: three pictures stacked at x -1 (unlit, lit and the flash
// of a blink), exactly one of them visible. "active" lights the point with a blink of 2 steps,
// "last" lights it with a blink of 6 steps when it was unlit (else as "active"), "not_active"
// stops the blink and shows the unlit picture. A blink step comes every 100 ms and flips between
// the flash and the lit picture; the count is even, so a finished blink rests lit. A blink
// started while one runs takes the new count and phase and keeps the one pending step.
class ZelvoPoint : public platform::display::Sprite {
public:
    static constexpr const char* ACTIVE = "active";
    static constexpr const char* NOT_ACTIVE = "not_active";
    static constexpr const char* LAST = "last";
    static constexpr int PLAY_ANIMATION_TIME = 100;
    static constexpr int IMG_WIDTH = 2;
    static constexpr int IMG_Y = 0;

    // Which picture shows.
    enum class Picture { Unlit, Lit, Flash };

    void initClass();
    void state(const std::string& name);
    const std::string& getState() const { return mStateName; }
    Picture shown() const { return shown_; }
    // Blink steps left, and whether one step is pending.
    int blinkCoef() const { return blink_coef; }
    bool runTimerBlinck() const { return runTimerBlinck_; }

    // The point's angle on the ring, in radians.
    double _rotation = 0;

    void dispose() override;

private:
    void show(Picture picture);
    void startBlink(int steps);
    void scheduleStep();
    void blinkStep();

    std::string mStateName = NOT_ACTIVE;
    Picture shown_ = Picture::Unlit;
    std::shared_ptr<platform::display::Image> unlit_;
    std::shared_ptr<platform::display::Image> lit_;
    std::shared_ptr<platform::display::Image> flash_;
    bool isActivState = true;
    int blink_coef = 0;
    bool runTimerBlinck_ = false;
    platform::core::TimeoutHandle blinkTimer_;
};

}  // namespace zelvo
