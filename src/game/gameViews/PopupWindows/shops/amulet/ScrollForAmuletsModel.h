#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform::display {
class DisplayObject;
class Tween;
}  // namespace platform::display

namespace zelvo {

class cButton;
class ScrollForAmuletsView;

// The strip's step arithmetic, its arrows and its glide. One step moves the strip by three
// columns (480 pixels). With S the extent of its columns (160 pixels from each column's x), C the window's width and V the view's
// `contentWidth`: the last step is ceil((S - V) / 480), not below 0, and step k puts the strip at
// x = -max(0, min(480 k, S - C)). Each move is a one-second back-out glide in whole pixels; a new
// glide takes over from wherever the strip stands. Before every glide the open store's to-unlock
// bubble is closed.
class ScrollForAmuletsModel : public platform::core::EventDispatcher {
public:
    static constexpr double sStepSize = 160;
    static constexpr int COLUMNS_PER_STEP = 3;
    static constexpr double TIME_MOVE = 1;

    void initClass(const std::shared_ptr<ScrollForAmuletsView>& view);
    // Keeps the arrow and makes its click move the strip one step that way.
    void addArrow(const std::shared_ptr<cButton>& arrow, bool left);
    // The strip: measured, arrows set, aimed at step 0 without moving it.
    void content(const std::shared_ptr<platform::display::DisplayObject>& strip);

    void onLeft();
    void onRight();
    // Moves to the step, clamped to 0..last step, with a glide.
    void scrollToStep(int step);

    int step() const { return step_; }
    int lastStep() const { return lastStep_; }
    double targetX() const { return targetX_; }
    // The offset of a step for the strip as measured now.
    double offsetOf(int step) const;
    bool gliding() const;
    const std::shared_ptr<platform::display::Tween>& glideTween() const { return tween_; }

    // Stops the glide where it is and forgets the view, the arrows and the strip.
    void dispose();

private:
    void measure();
    void updateArrows();
    void glide();
    void stopGlide();

    std::weak_ptr<ScrollForAmuletsView> view_;
    std::shared_ptr<cButton> left_;
    std::shared_ptr<cButton> right_;
    std::shared_ptr<platform::display::DisplayObject> strip_;
    std::shared_ptr<platform::display::Tween> tween_;
    int step_ = 0;
    int lastStep_ = 0;
    double targetX_ = 0;
    // The point the glide moves; the strip follows its x.
    double pointX_ = 0;
    bool disposed_ = false;
};

}  // namespace zelvo
