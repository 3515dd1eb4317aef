#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace zelvo {

// A sprite that reports a quick tap (a touch that ends at most TAP_MS after it began, wherever the
// finger went) and the pointer's roll-over and roll-out, each to a callback that gets the touch
// event. It listens only while `touchable` is true: a new one reports nothing until then, and
// setting it true again attaches no second handler. `dispose()` clears the callbacks and detaches
// the handler, so nothing reaches a disposed sprite.
class TouchSprite : public platform::display::Sprite {
public:
    using Callback = std::function<void(platform::display::TouchEvent& event)>;
    static constexpr std::int64_t TAP_MS = 500;

    bool touchable() const { return Sprite::touchable(); }
    // Attaches (true) or detaches (false) the tap handler, then sets the object's own flag.
    void touchable(bool on);

    const Callback& touchCallback() const { return touchCallback_; }
    void touchCallback(Callback f) { touchCallback_ = std::move(f); }
    const Callback& onRollOverCallback() const { return onRollOverCallback_; }
    void onRollOverCallback(Callback f) { onRollOverCallback_ = std::move(f); }
    const Callback& onRollOutCallback() const { return onRollOutCallback_; }
    void onRollOutCallback(Callback f) { onRollOutCallback_ = std::move(f); }

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);

    Callback touchCallback_, onRollOverCallback_, onRollOutCallback_;
    bool rolledOver_ = false;
    std::int64_t touchStart_ = 0;
    platform::core::ListenerId touchListener_ = 0;
};

}  // namespace zelvo
