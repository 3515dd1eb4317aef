#pragma once

#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::core {
class Timer;
}
namespace platform::display {
class DelayedCall;
class Image;
class Tween;
}  // namespace platform::display

namespace zelvo {

// A row notice: a small bubble over a player row that shows for about five seconds. It is fully
// transparent until first shown. `show` makes it opaque at once; 10 display frames later a hold
// of 5000 ms starts, after which it fades to transparent over 10 frames and then calls the
// callback of its latest `show`.
//
// Shown again before its fade began, the bubble keeps its running hold (new content shows at
// once, the time on screen is not extended); shown again during its fade, it returns to full
// opacity, drops the fade (whose end then calls nothing) and holds afresh.
class NotificationProto : public platform::display::Sprite {
public:
    using Callback = std::function<void()>;

    // Display frames before the hold starts, the hold, and the fade's display frames.
    static constexpr int SHOW_FRAMES = 10;
    static constexpr std::int64_t HOLD_MS = 5000;
    static constexpr int FADE_FRAMES = 10;

    enum class Phase { Hidden, Opening, Holding, Fading };

    NotificationProto();
    ~NotificationProto() override;

    // Shows the bubble; `onComplete` (may be empty) runs once it has faded out again.
    void show(Callback onComplete);

    Phase phase() const { return phase_; }
    // What runs the cycle now, for the owner's checks: none outside its phase.
    const std::shared_ptr<platform::display::DelayedCall>& opening() const { return opening_; }
    const std::shared_ptr<platform::core::Timer>& holdTimer() const { return hold_; }
    const std::shared_ptr<platform::display::Tween>& fade() const { return fade_; }

    // Drops the callback and stops the cycle; a kind also frees its icon, text and background.
    void dispose() override;

protected:
    // The background of the turn, added as the bubble's next child; none when its picture is
    // missing.
    std::shared_ptr<platform::display::Image> addBackground();
    // Takes a part off the bubble, frees it and forgets it.
    template <class T>
    static void release(std::shared_ptr<T>& part) {
        if (!part) return;
        part->removeFromParent();
        part->dispose();
        part.reset();
    }

private:
    void startCycle();
    void startHold();
    void startFade();
    void faded();
    void stopCycle();

    Phase phase_ = Phase::Hidden;
    Callback onComplete_;
    std::shared_ptr<platform::display::DelayedCall> opening_;
    std::shared_ptr<platform::core::Timer> hold_;
    std::shared_ptr<platform::display::Tween> fade_;
};

}  // namespace zelvo
