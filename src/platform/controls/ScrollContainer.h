#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/ScrollBar.h"
#include "platform/core/EventDispatcher.h"

namespace platform::display {
class TouchEvent;
class WheelEvent;
}  // namespace platform::display

namespace platform::controls {

enum class ScrollPolicy { Auto, On, Off };
// How a player scrolls: dragging the content (touch), the scroll bars and wheel only (mouse),
// or both.
enum class ScrollInteractionMode { Touch, Mouse, TouchAndScrollBars };

// A view port over content larger than itself.
//
// The content (a plain sprite unless another container is set) shows inside the paddings,
// clipped, moved by the horizontal and vertical scroll positions. Its size is what its bounds in
// its own space reach from (0, 0); it is measured again when the content dispatches "resize"
// and when `readjustLayout` asks. An axis scrolls when its policy is On, or Auto and the content
// is larger than the view; its maximum scroll position is content minus view (0 when it does not
// scroll). Setting a scroll position clamps it into [0, maximum].
//
// Touch modes: a drag of the content (past `minimumDragDistance`) moves it exactly with the
// finger, claims the touch (so buttons under it do not trigger) and, with elastic edges, lets it
// go past an edge by `elasticity` of the finger's movement. On release the content glides on at
// the finger's last speed, slowing by `decelerationRate` per millisecond, and any overshoot
// springs back within `elasticSnapDuration` seconds; the animation runs on the display frames.
// The mouse wheel scrolls by its step in every mode. The scroll bars come from their factories
// (the theme's when none is set); they take touches in the mouse and "touch and scroll bars"
// modes and float over the content in the touch modes.
//
// "scroll" is dispatched whenever a scroll position changes, "scrollComplete" when a drag,
// glide or spring ends.
class ScrollContainer : public Control {
public:
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    using ScrollBarFactory = std::function<std::shared_ptr<ScrollBar>()>;

    ScrollContainer();
    ~ScrollContainer() override;

    // The scrolled content. Setting another takes the previous one out without disposing it.
    const std::shared_ptr<display::DisplayObjectContainer>& content() const { return content_; }
    void content(std::shared_ptr<display::DisplayObjectContainer> c);

    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    void horizontalScrollPolicy(ScrollPolicy p);
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void verticalScrollPolicy(ScrollPolicy p);
    ScrollInteractionMode interactionMode() const { return mode_; }
    void interactionMode(ScrollInteractionMode m);

    double horizontalScrollPosition() const { return hPos_; }
    void horizontalScrollPosition(double v);
    double verticalScrollPosition() const { return vPos_; }
    void verticalScrollPosition(double v);
    double maxHorizontalScrollPosition();
    double maxVerticalScrollPosition();
    // The view's size (inside the paddings, less any scroll bar that takes room).
    double viewPortWidth();
    double viewPortHeight();
    // The content's measured size.
    double contentWidth();
    double contentHeight();

    // Steps of the scroll bars' arrow buttons and, unless set apart, of the mouse wheel.
    double horizontalScrollStep() const { return hStep_; }
    void horizontalScrollStep(double v);
    double verticalScrollStep() const { return vStep_; }
    void verticalScrollStep(double v);
    // NaN: the scroll step.
    double horizontalMouseWheelScrollStep() const { return hWheel_; }
    void horizontalMouseWheelScrollStep(double v) { hWheel_ = v; }
    double verticalMouseWheelScrollStep() const { return vWheel_; }
    void verticalMouseWheelScrollStep(double v) { vWheel_ = v; }


    bool hasElasticEdges() const { return elastic_; }
    void hasElasticEdges(bool on) { elastic_ = on; }
    double elasticity() const { return elasticity_; }
    void elasticity(double v) { elasticity_ = v; }
    double decelerationRate() const { return deceleration_; }
    void decelerationRate(double v) { deceleration_ = v; }
    double elasticSnapDuration() const { return snapDuration_; }
    void elasticSnapDuration(double seconds) { snapDuration_ = seconds; }
    double minimumDragDistance() const { return minDrag_; }
    void minimumDragDistance(double v) { minDrag_ = v; }

    // Read when the bars are made (at the first validation, or after the factory changes).
    void verticalScrollBarFactory(ScrollBarFactory f);
    const ScrollBarFactory& verticalScrollBarFactory() const { return vBarFactory_; }
    void horizontalScrollBarFactory(ScrollBarFactory f);
    const ScrollBarFactory& horizontalScrollBarFactory() const { return hBarFactory_; }
    const std::shared_ptr<ScrollBar>& verticalScrollBar() const { return vBar_; }
    const std::shared_ptr<ScrollBar>& horizontalScrollBar() const { return hBar_; }

    // Measures the content again (after children were added, removed or resized).
    void readjustLayout();

    // Whether a drag, a glide or a spring is in progress.
    bool isScrolling() const { return dragging_ || throwing_ || snapping_; }
    // Ends a glide or spring where it is (clamped into range).
    void stopScrolling();

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    Point measure() override;
    // Called after a scroll position changed (the list brings its rows up to date here).
    virtual void scrollPositionChanged() {}
    // Marks the content for measuring at the next validation, without asking for one (for a
    // subclass that changes its content's size while drawing).
    void markContentDirty() { contentDirty_ = true; }
    // The view port that holds the content.
    const std::shared_ptr<display::Sprite>& viewPort() const { return viewPort_; }

private:
    struct Sample {
        double time;
        double x;
        double y;
    };
    void onTouch(const display::TouchEvent& event);
    void onWheel(display::WheelEvent& event);
    void onFrame(double seconds);
    void makeBars();
    void listenToContent();
    void measureContent();
    bool scrollsHorizontally();
    bool scrollsVertically();
    // Moves the content; `clampToRange` keeps the positions inside [0, maximum].
    void scrollTo(double h, double v, bool clampToRange);
    void syncBars();
    double elastic(double position, double maximum) const;
    void release();
    void startSnap();
    void finishScrolling();
    double nowMs() const;

    std::shared_ptr<display::Sprite> viewPort_;
    std::shared_ptr<display::DisplayObjectContainer> content_;
    core::ListenerId contentListener_ = 0;
    ScrollPolicy hPolicy_ = ScrollPolicy::Auto, vPolicy_ = ScrollPolicy::Auto;
    ScrollInteractionMode mode_ = ScrollInteractionMode::Touch;
    double hPos_ = 0, vPos_ = 0;
    double maxH_ = 0, maxV_ = 0;
    double viewW_ = 0, viewH_ = 0;
    double contentW_ = 0, contentH_ = 0;
    bool contentDirty_ = true;
    double hStep_ = 10, vStep_ = 10, hWheel_ = NAN, vWheel_ = NAN;
    bool elastic_ = true;
    double elasticity_ = 0.33;
    double deceleration_ = 0.998;
    double snapDuration_ = 0.5;
    double minDrag_ = 6;

    ScrollBarFactory vBarFactory_, hBarFactory_;
    std::shared_ptr<ScrollBar> vBar_, hBar_;
    bool barsDirty_ = true;
    bool syncing_ = false;

    int touchId_ = -1;
    bool dragging_ = false;
    Point touchStart_;
    double startH_ = 0, startV_ = 0;
    std::vector<Sample> samples_;

    bool throwing_ = false;
    double velocityX_ = 0, velocityY_ = 0;  // px per ms of the content position
    bool snapping_ = false;
    double snapTime_ = 0;
    double snapFromH_ = 0, snapFromV_ = 0, snapToH_ = 0, snapToV_ = 0;
};

}  // namespace platform::controls
