#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class vButton;

// The model of a state button: the cross-fade between the up and over looks, one step per
// display frame of the view (so only while the view is in the display tree). Each step moves
// `upAlpha` by the fade step (+0.3 towards up, -0.3 towards over) and shows up at `upAlpha` and
// over at 1.5 - `upAlpha`; the fade stops once `upAlpha` passes -0.5 or 1.5, and is clamped
// into that range for the next one. A reversed fade goes on from where it stood.
class mButton {
public:
    static constexpr double FADE_STEP = 0.3;

    mButton() = default;
    virtual ~mButton();
    mButton(const mButton&) = delete;
    mButton& operator=(const mButton&) = delete;

    void initClass(std::shared_ptr<vButton> view) { view_ = std::move(view); }

    // Towards up: every state hidden, then the fade.
    void upState();
    // Down at once: every state hidden, the fade stopped, up's alpha at 0.
    void downState();
    // Towards over: every state hidden, then the fade.
    void overState();
    // Up or over at once, without stopping a fade.
    void up();
    void over();

    void animatedNewState();
    void noAnimatedNewState();

    bool mouseOver() const { return mouseOver_; }
    bool animating() const { return animating_; }
    double upAlpha() const { return upAlpha_; }

    // Stops the fade and forgets the view.
    void dispose();

private:
    void step();

    std::shared_ptr<vButton> view_;
    bool animating_ = false;
    bool mouseOver_ = false;
    double fadeStep_ = FADE_STEP;
    double upAlpha_ = 1;
    platform::core::ListenerId frameListener_ = 0;
};

}  // namespace zelvo
