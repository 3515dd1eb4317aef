/*
 * Scrolls a content container inside a clipped view port by giving it negative coordinates. draw
 * measures the content, decides which bars show and derives the view size and the largest scroll
 * positions, which the input code then uses. scrollTo applies position changes for all inputs and
 * reports them. A followed touch may become a drag, then a glide (throwing_) and a spring back
 * (snapping_), both advanced by frame events. The wheel, the bars and the position setters first
 * stop such an animation, then move within the range.
 */
#include "platform/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/controls/Theme.h"
#include "platform/controls/TouchClaim.h"
#include "platform/core/Runtime.h"
#include "platform/display/Events.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

using display::TouchEvent;
using display::TouchPhase;
using display::WheelEvent;

namespace {
// Speeds (content pixels per millisecond) below which a glide ends or is not started.
constexpr double MIN_VELOCITY = 0.02;
// Only the finger's movement of the last moments before the release counts for its speed.
constexpr double VELOCITY_WINDOW_MS = 100;
// Past an edge a glide loses its speed quickly, then springs back.
constexpr double OVERSHOOT_FRICTION = 0.95;
}  // namespace

ScrollContainer::ScrollContainer()
    : viewPort_(std::make_shared<display::Sprite>()), content_(std::make_shared<display::Sprite>()) {
    addChild(viewPort_);
    viewPort_->addChild(content_);
    listenToContent();
    addEventListener(TouchEvent::TOUCH, [this](core::Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    addEventListener(WheelEvent::MOUSE_WHEEL, [this](core::Event& e) { onWheel(static_cast<WheelEvent&>(e)); });
    addEventListener(display::EnterFrameEvent::ENTER_FRAME, [this](core::Event& e) {
        onFrame(static_cast<display::EnterFrameEvent&>(e).passedTime());
    });
    // Off the stage no frame comes to finish an animation: it ends where it should.
    addEventListener(REMOVED_FROM_STAGE, [this] {
        if (touchId_ >= 0) TouchClaim::release(touchId_, this);
        touchId_ = -1;
        dragging_ = false;
        if (throwing_ || snapping_) stopScrolling();
    });
}

ScrollContainer::~ScrollContainer() {
    // The claim is held under this object's address, so it is given up before the object goes.
    if (touchId_ >= 0) TouchClaim::release(touchId_, this);
    // The content may be held elsewhere (a list's group) and outlive the container.
    if (content_ && contentListener_) content_->removeEventListener(Control::RESIZE, contentListener_);
}

void ScrollContainer::listenToContent() {
    if (!content_) return;
    // Content that changes its size asks for a new measurement; 0 in contentListener_ means no
    // listener is held.
    contentListener_ = content_->addEventListener(Control::RESIZE, [this] { readjustLayout(); });
}

void ScrollContainer::content(std::shared_ptr<display::DisplayObjectContainer> c) {
    if (c == content_) return;
    if (content_) {
        content_->removeEventListener(Control::RESIZE, contentListener_);
        contentListener_ = 0;
        // Content that has meanwhile moved to another parent is left there.
        if (content_->parent() == viewPort_.get()) viewPort_->removeChild(content_.get());
    }
    content_ = std::move(c);
    if (content_) {
        viewPort_->addChild(content_);
        listenToContent();
    }
    readjustLayout();
}

void ScrollContainer::horizontalScrollPolicy(ScrollPolicy p) { set(hPolicy_, p); }
void ScrollContainer::verticalScrollPolicy(ScrollPolicy p) { set(vPolicy_, p); }
void ScrollContainer::horizontalScrollStep(double v) { set(hStep_, v); }
void ScrollContainer::verticalScrollStep(double v) { set(vStep_, v); }
void ScrollContainer::interactionMode(ScrollInteractionMode m) { set(mode_, m); }

void ScrollContainer::verticalScrollBarFactory(ScrollBarFactory f) {
    vBarFactory_ = std::move(f);
    // The bars are rebuilt in the next draw, so several factory changes cost one rebuild.
    barsDirty_ = true;
    invalidate();
}

void ScrollContainer::horizontalScrollBarFactory(ScrollBarFactory f) {
    hBarFactory_ = std::move(f);
    barsDirty_ = true;
    invalidate();
}

void ScrollContainer::readjustLayout() {
    contentDirty_ = true;
    invalidate();
}

// Like the size getters below, validates first so that a pending size or content change is
// counted.
double ScrollContainer::maxHorizontalScrollPosition() {
    validate();
    return maxH_;
}

double ScrollContainer::maxVerticalScrollPosition() {
    validate();
    return maxV_;
}

double ScrollContainer::viewPortWidth() {
    validate();
    return viewW_;
}

double ScrollContainer::viewPortHeight() {
    validate();
    return viewH_;
}

double ScrollContainer::contentWidth() {
    validate();
    return contentW_;
}

double ScrollContainer::contentHeight() {
    validate();
    return contentH_;
}

void ScrollContainer::horizontalScrollPosition(double v) {
    // The range must be current before the position is clamped to it, and a glide left running
    // would carry the position on in the next frame.
    validate();
    stopScrolling();
    scrollTo(v, vPos_, true);
}

void ScrollContainer::verticalScrollPosition(double v) {
    validate();
    stopScrolling();
    scrollTo(hPos_, v, true);
}

// With On, an axis without anything to scroll can still be dragged; an elastic container then
// springs back.
bool ScrollContainer::scrollsHorizontally() {
    return hPolicy_ == ScrollPolicy::On || (hPolicy_ == ScrollPolicy::Auto && maxH_ > 0);
}

bool ScrollContainer::scrollsVertically() {
    return vPolicy_ == ScrollPolicy::On || (vPolicy_ == ScrollPolicy::Auto && maxV_ > 0);
}

// Drags and animations pass false, as they may run past an edge; the other callers clamp. An
// unchanged position returns early without events.
void ScrollContainer::scrollTo(double h, double v, bool clampToRange) {
    if (clampToRange) {
        h = std::clamp(h, 0.0, maxH_);
        v = std::clamp(v, 0.0, maxV_);
    }
    if (hPolicy_ == ScrollPolicy::Off) h = 0;
    if (vPolicy_ == ScrollPolicy::Off) v = 0;
    if (h == hPos_ && v == vPos_) return;
    hPos_ = h;
    vPos_ = v;
    if (content_) {
        content_->x(-hPos_);
        content_->y(-vPos_);
    }
    // Bars first, then the subclass hook, then the event, so SCROLL listeners find both up to
    // date.
    syncBars();
    scrollPositionChanged();
    dispatchEventWith(SCROLL);
}

void ScrollContainer::syncBars() {
    // Setting a bar's range or value can dispatch its CHANGE. Acting on that would scroll to the
    // clamped value: with the content pulled to -30 the bar shows 0, and the content would jump
    // back to 0 too.
    syncing_ = true;
    if (vBar_) {
        vBar_->minimum(0);
        // Set before the value, which the bar clamps to its range.
        vBar_->maximum(maxV_);
        vBar_->page(viewH_);
        vBar_->step(vStep_);
        vBar_->value(std::clamp(vPos_, 0.0, maxV_));
    }
    if (hBar_) {
        hBar_->minimum(0);
        hBar_->maximum(maxH_);
        hBar_->page(viewW_);
        hBar_->step(hStep_);
        hBar_->value(std::clamp(hPos_, 0.0, maxH_));
    }
    syncing_ = false;
}

void ScrollContainer::initialize() { Theme::current().styleScrollContainer(*this); }

void ScrollContainer::makeBars() {
    if (!barsDirty_) return;
    barsDirty_ = false;
    for (auto* bar : {&vBar_, &hBar_})
        if (*bar) {
            (*bar)->removeFromParent(true);
            bar->reset();
        }
    if (vBarFactory_) vBar_ = vBarFactory_();
    if (hBarFactory_) hBar_ = hBarFactory_();
    for (auto* bar : {&vBar_, &hBar_}) {
        if (!*bar) continue;
        addChild(*bar);
        // A raw pointer, because a shared one captured in the bar's own listener would keep the
        // bar alive through itself.
        ScrollBar* raw = bar->get();
        const bool vertical = bar == &vBar_;
        raw->addEventListener(ScrollBar::CHANGE, [this, raw, vertical] {
            if (syncing_) return;
            stopScrolling();
            if (vertical)
                scrollTo(hPos_, raw->value(), true);
            else
                scrollTo(raw->value(), vPos_, true);
        });
    }
}

void ScrollContainer::measureContent() {
    contentDirty_ = false;
    if (!content_) {
        contentW_ = contentH_ = 0;
        return;
    }
    // Measured in the content's own space, so the scroll offset does not count. Only the right and
    // bottom edges matter: bounds from -20 to 80 give a width of 80, as the part before the origin
    // cannot be scrolled to.
    Rectangle b = content_->getBounds(content_.get());
    contentW_ = std::max(0.0, b.right());
    contentH_ = std::max(0.0, b.bottom());
}

// The size the content would need with its paddings; bars add nothing to it.
Point ScrollContainer::measure() {
    if (contentDirty_) measureContent();
    return {padLeft_ + contentW_ + padRight_, padTop_ + contentH_ + padBottom_};
}

void ScrollContainer::draw() {
    makeBars();
    if (contentDirty_) measureContent();
    const double w = actualWidth(), h = actualHeight();
    // Outside Mouse mode the bars lie over the content and the view keeps its full size.
    const bool floating = mode_ != ScrollInteractionMode::Mouse;
    double vBarW = vBar_ ? vBar_->width() : 0, hBarH = hBar_ ? hBar_->height() : 0;
    viewW_ = std::max(0.0, w - padLeft_ - padRight_);
    viewH_ = std::max(0.0, h - padTop_ - padBottom_);
    auto axis = [](ScrollPolicy p, double content, double view) {
        return p == ScrollPolicy::On || (p == ScrollPolicy::Auto && content > view);
    };
    bool showV = vBar_ && axis(vPolicy_, contentH_, viewH_);
    bool showH = hBar_ && axis(hPolicy_, contentW_, viewW_);
    if (!floating) {
        // Bars beside the content take room from the view (which may make the other bar needed).
        if (showV) viewW_ = std::max(0.0, viewW_ - vBarW);
        if (showH) viewH_ = std::max(0.0, viewH_ - hBarH);
        // For a 100 x 100 view, content of 95 x 150 and bars 10 thick, the vertical bar cuts the
        // width to 90, so 95 no longer fits and the horizontal bar appears as well, leaving 90 x
        // 90. Bars are only added here, and the second can become needed only because the first is
        // shown, so one check of each is enough.
        if (!showH && hBar_ && axis(hPolicy_, contentW_, viewW_)) {
            showH = true;
            viewH_ = std::max(0.0, viewH_ - hBarH);
        }
        if (!showV && vBar_ && axis(vPolicy_, contentH_, viewH_)) {
            showV = true;
            viewW_ = std::max(0.0, viewW_ - vBarW);
        }
    }
    // Taken from the view left after the bars: 95 - 90 = 5 across and 150 - 90 = 60 down in the
    // example above.
    maxH_ = hPolicy_ == ScrollPolicy::Off ? 0 : std::max(0.0, contentW_ - viewW_);
    maxV_ = vPolicy_ == ScrollPolicy::Off ? 0 : std::max(0.0, contentH_ - viewH_);

    viewPort_->x(padLeft_);
    viewPort_->y(padTop_);
    viewPort_->clipRect(Rectangle{0, 0, viewW_, viewH_});
    // In Touch mode the bars only indicate the position.
    const bool barsTouchable = mode_ != ScrollInteractionMode::Touch;
    if (vBar_) {
        vBar_->visible(showV);
        vBar_->touchable(barsTouchable);
        vBar_->x(w - vBarW);
        vBar_->y(0);
        // Leaves the corner free when both bars show.
        vBar_->height(std::max(0.0, h - (showH ? hBarH : 0)));
    }
    if (hBar_) {
        hBar_->visible(showH);
        hBar_->touchable(barsTouchable);
        hBar_->x(0);
        hBar_->y(h - hBarH);
        hBar_->width(std::max(0.0, w - (showV ? vBarW : 0)));
    }
    // A new size or content may leave the positions out of range; an animation handles its own.
    if (!isScrolling())
        scrollTo(hPos_, vPos_, true);
    // Repeated here because scrollTo returns early for an unchanged position, while the content
    // may be new and not yet moved.
    if (content_) {
        content_->x(-hPos_);
        content_->y(-vPos_);
    }
    // The range or page may have changed with the position unchanged.
    syncBars();
}

// --- interaction ---

double ScrollContainer::nowMs() const {
    core::Runtime* rt = core::Runtime::current();
    // Without a runtime the time is always 0, so release finds no time span and no speed.
    return rt ? static_cast<double>(rt->nowMs()) : 0;
}

// Past an edge the content follows only in part: with a maximum of 100 and elasticity 0.5,
// position 140 becomes 120. Without elasticity it stops at the edge.
double ScrollContainer::elastic(double position, double maximum) const {
    if (position < 0) return elastic_ ? position * elasticity_ : 0;
    if (position > maximum) return elastic_ ? maximum + (position - maximum) * elasticity_ : maximum;
    return position;
}

// Follows a single touch by its id, where -1 means none. A touch starts as a candidate, becomes a
// drag once it has moved far enough on a scrollable axis, and hands over to release() when it
// ends.
void ScrollContainer::onTouch(const TouchEvent& event) {
    if (!isEnabled() || mode_ == ScrollInteractionMode::Mouse) return;
    if (touchId_ < 0) {
        const display::Touch* t = event.getTouch(this, TouchPhase::BEGAN);
        if (!t) return;
        // Touches on the bars are left to the bars.
        if ((vBar_ && t->isTouching(vBar_.get())) || (hBar_ && t->isTouching(hBar_.get()))) return;
        // An inner scroller already dragging this touch keeps it.
        if (TouchClaim::claimedByOther(t->id(), this)) return;
        validate();
        touchId_ = t->id();
        touchStart_ = t->getLocation(this);
        // A touch during a glide catches the content where it is.
        const bool wasMoving = throwing_ || snapping_;
        // Cleared directly, since stopScrolling would clamp a content caught past an edge and
        // report the scroll as complete.
        throwing_ = snapping_ = false;
        startH_ = hPos_;
        startV_ = vPos_;
        samples_.clear();
        samples_.push_back({nowMs(), touchStart_.x, touchStart_.y});
        dragging_ = false;
        // Dragging starts at once here, without the minimum distance. Otherwise a touch lifted
        // without moving would skip release(), and content caught past an edge would stay there.
        if (wasMoving) {
            dragging_ = true;
            TouchClaim::claim(touchId_, this);
        }
        return;
    }
    const display::Touch* t = event.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    const Point p = t->getLocation(this);
    if (t->phase() == TouchPhase::MOVED) {
        const double dx = p.x - touchStart_.x, dy = p.y - touchStart_.y;
        if (!dragging_) {
            if (TouchClaim::claimedByOther(touchId_, this)) return;
            // Short movements stay below the threshold, so a slightly slipping tap does not
            // scroll. Once one axis passes it, every scrollable axis follows the finger.
            const bool h = scrollsHorizontally() && std::abs(dx) >= minDrag_;
            const bool v = scrollsVertically() && std::abs(dy) >= minDrag_;
            if (!h && !v) return;
            dragging_ = true;
            TouchClaim::claim(touchId_, this);
        }
        // Computed from the start of the touch, not the last step, so the elastic reduction
        // applies once to the whole distance. The content follows the finger: from 50, moving it
        // up by 30 gives 80.
        const double h = scrollsHorizontally() ? elastic(startH_ - dx, maxH_) : hPos_;
        const double v = scrollsVertically() ? elastic(startV_ - dy, maxV_) : vPos_;
        samples_.push_back({nowMs(), p.x, p.y});
        if (samples_.size() > 8) samples_.erase(samples_.begin());
        scrollTo(h, v, false);
    } else if (t->phase() == TouchPhase::ENDED) {
        // Gives release() the lift-off time, and guarantees it at least one sample.
        samples_.push_back({nowMs(), p.x, p.y});
        TouchClaim::release(touchId_, this);
        touchId_ = -1;
        // A touch that never became a drag ends without events.
        if (dragging_) release();
    }
}

// Turns the end of a drag into a glide, a spring back or an immediate finish.
void ScrollContainer::release() {
    dragging_ = false;
    const Sample last = samples_.back();
    // The speed of the finger over its last moments; a finger that rested before lifting has none.
    std::size_t first = samples_.size() - 1;
    while (first > 0 && last.time - samples_[first - 1].time <= VELOCITY_WINDOW_MS) --first;
    // With samples at 0, 50, 120 and 180 ms the window starts at 120, as 50 lies 130 ms back. A
    // finger that moved up 60 in those 60 ms gives a speed of 1, negated because the position
    // grows as the finger moves up. After a long rest only the last sample is left, the span is 0
    // and so is the speed.
    velocityX_ = velocityY_ = 0;
    const double span = last.time - samples_[first].time;
    if (span > 0) {
        velocityX_ = scrollsHorizontally() ? -(last.x - samples_[first].x) / span : 0;
        velocityY_ = scrollsVertically() ? -(last.y - samples_[first].y) / span : 0;
    }
    samples_.clear();
    const bool outside = hPos_ < 0 || hPos_ > maxH_ || vPos_ < 0 || vPos_ > maxV_;
    if (!stage()) {
        finishScrolling();
        return;
    }
    // Speed is tested first, so a fast release past an edge glides on and springs back afterwards.
    if (std::hypot(velocityX_, velocityY_) >= MIN_VELOCITY) {
        throwing_ = true;
        return;
    }
    if (outside) {
        startSnap();
        return;
    }
    finishScrolling();
}

// Records where the spring back starts and the nearest position in range, for onFrame to move
// between.
void ScrollContainer::startSnap() {
    throwing_ = false;
    snapping_ = true;
    snapTime_ = 0;
    snapFromH_ = hPos_;
    snapFromV_ = vPos_;
    snapToH_ = std::clamp(hPos_, 0.0, maxH_);
    snapToV_ = std::clamp(vPos_, 0.0, maxV_);
}

void ScrollContainer::onFrame(double seconds) {
    if (!throwing_ && !snapping_) return;
    // Velocities are in pixels per millisecond.
    const double dt = seconds * 1000;
    if (throwing_) {
        double h = hPos_, v = vPos_;
        bool outside = false;
        auto glide = [&](double& pos, double& velocity, double maximum) {
            if (velocity == 0) return;
            pos += velocity * dt;
            // Raised to the elapsed time so that the slowdown does not depend on the frame rate:
            // two frames of 8 ms slow it as much as one of 16.
            velocity *= std::pow(deceleration_, dt);
            if (pos < 0 || pos > maximum) {
                if (!elastic_) {
                    pos = std::clamp(pos, 0.0, maximum);
                    velocity = 0;
                } else {
                    velocity *= std::pow(OVERSHOOT_FRICTION, dt);
                    outside = true;
                }
            }
            // Repeated multiplication would never reach zero, and the glide ends only when both
            // speeds are exactly 0.
            if (std::abs(velocity) < MIN_VELOCITY) velocity = 0;
        };
        glide(h, velocityX_, maxH_);
        glide(v, velocityY_, maxV_);
        scrollTo(h, v, false);
        if (velocityX_ == 0 && velocityY_ == 0) {
            throwing_ = false;
            if (outside || hPos_ < 0 || hPos_ > maxH_ || vPos_ < 0 || vPos_ > maxV_)
                startSnap();
            else
                finishScrolling();
        }
        return;
    }
    snapTime_ += seconds;
    const double r = snapDuration_ > 0 ? std::min(1.0, snapTime_ / snapDuration_) : 1.0;
    // Starts fast and slows towards the end: at half the time, 1 - 0.5 cubed puts it at 0.875 of
    // the way.
    const double eased = 1 - std::pow(1 - r, 3);
    scrollTo(snapFromH_ + (snapToH_ - snapFromH_) * eased, snapFromV_ + (snapToV_ - snapFromV_) * eased, false);
    if (r >= 1) {
        snapping_ = false;
        // Clamps once more, as the range may have shrunk during the animation.
        scrollTo(snapToH_, snapToV_, true);
        finishScrolling();
    }
}

void ScrollContainer::stopScrolling() {
    // Idle calls return here, so setters and the wheel do not report a completion that nothing
    // started. The flags are cleared before scrollTo because a SCROLL listener may set a position
    // and come back in here.
    if (!throwing_ && !snapping_) return;
    throwing_ = snapping_ = false;
    velocityX_ = velocityY_ = 0;
    scrollTo(hPos_, vPos_, true);
    finishScrolling();
}

void ScrollContainer::finishScrolling() { dispatchEventWith(SCROLL_COMPLETE); }

// The vertical axis takes the wheel whenever it has something to scroll; the horizontal one gets
// it only otherwise. A wheel step of NaN means the ordinary scroll step.
void ScrollContainer::onWheel(WheelEvent& event) {
    if (!isEnabled()) return;
    validate();
    if (scrollsVertically() && maxV_ > 0) {
        const double step = std::isnan(vWheel_) ? vStep_ : vWheel_;
        const double old = vPos_;
        stopScrolling();
        scrollTo(hPos_, vPos_ - event.delta() * step, true);
        // Consumed only when the position moved, so at an edge the event goes on to an outer
        // container: at 0 a positive delta is clamped back to 0.
        if (vPos_ != old) event.stopPropagation();
    } else if (scrollsHorizontally() && maxH_ > 0) {
        const double step = std::isnan(hWheel_) ? hStep_ : hWheel_;
        const double old = hPos_;
        stopScrolling();
        scrollTo(hPos_ - event.delta() * step, vPos_, true);
        if (hPos_ != old) event.stopPropagation();
    }
}

void ScrollContainer::dispose() {
    if (touchId_ >= 0) TouchClaim::release(touchId_, this);
    touchId_ = -1;
    // Cleared before the base class disposes, so the removal listener has nothing left to stop if
    // it runs then.
    throwing_ = snapping_ = dragging_ = false;
    // Done while content_ is still held, since the content may live on with a listener that
    // captures this.
    if (content_ && contentListener_) content_->removeEventListener(Control::RESIZE, contentListener_);
    contentListener_ = 0;
    Control::dispose();
    content_.reset();
    vBar_.reset();
    hBar_.reset();
}

}  // namespace platform::controls
