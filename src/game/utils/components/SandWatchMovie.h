#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The hourglass: the built-in "sandwatch" frames ("people_sandwatch_", in name order) centred on
// the widget's origin, played once at 24 frames per second; then the glass shows its ninth frame
// (the last one of a shorter sheet) and turns 6 degrees a display frame until it would reach 174
// degrees, when it stands upright again and the pass starts over, for as long as it lives. The
// clip runs on the director's animation clock; the turn runs on the widget's display frames, so
// it turns only while it is on the stage.
class SandWatchMovie : public platform::display::Sprite {
public:
    static constexpr const char* SHEET = "sandwatch";
    static constexpr const char* FRAMES = "people_sandwatch_";
    static constexpr double FPS = 24;
    static constexpr int TURN_FRAME = 8;
    static constexpr double TURN_STEP_DEGREES = 6;
    static constexpr double TURN_END_DEGREES = 174;

    SandWatchMovie();
    ~SandWatchMovie() override;

    // The clip's size; each setter scales the clip and centres it on the widget's origin on
    // that axis. 0 without the sheet.
    double currentWidth() const;
    void currentWidth(double value);
    double currentHeight() const;
    void currentHeight(double value);

    bool turning() const { return turning_; }
    // The clip (none when the built-in sheet cannot be read, or after dispose).
    const std::shared_ptr<platform::display::MovieClip>& movie() const { return movie_; }

    void dispose() override;

private:
    void onComplete();
    void onEnterFrame();
    void detach();

    std::shared_ptr<platform::display::MovieClip> movie_;
    platform::core::ListenerId completeListener_ = 0;
    platform::core::ListenerId frameListener_ = 0;
    bool turning_ = false;
    double angle_ = 0;  // degrees, counted in whole steps so the turn ends on the same frame every time
};

}  // namespace zelvo
