#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace zelvo {

// The base of tappable pictures: a press machine that calls the hooks `upState`, `overState`,
// `downState` and `click` and announces a completed press with the bubbling "triggered" (which
// reaches the parents before `click` runs). A press survives a drag beyond the sprite: more than
// MAX_DRAG_DIST px outside its bounds shows the up look, and the release still completes it. An
// unexpected phase (a second "began", a hover while pressed, a move or release without a press)
// clears the press. With `clicked` false every touch is ignored, cursor and look included.
//
// `dispose()` detaches the touch handler and disposes the children still in the sprite; a picture
// from the shared remote cache gives back only its own reference, so other holders keep the
// texture. A disposed sprite neither triggers nor clicks.
class TouchedSprite : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr double MAX_DRAG_DIST = 10;

    TouchedSprite();

    void clicked(bool on) { mClicked = on; }
    bool isDown() const { return mIsDown; }

    void dispose() override;

protected:
    virtual void upState() {}
    virtual void overState() {}
    virtual void downState() {}
    virtual void click() {}

    bool mIsDown = false;
    bool mClicked = true;

private:
    void onTouch(platform::display::TouchEvent& event);

    platform::core::ListenerId touchListener_ = 0;
};

}  // namespace zelvo
