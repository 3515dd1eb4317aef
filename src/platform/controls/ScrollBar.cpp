/*
 * Maps a value in a range to the thumb's place on a track, and touches back to values. initialize
 * lets the theme fill in factories, then makes the buttons and wires their events. draw works out
 * the track and thumb geometry, which the thumb's touch handler reads to turn a finger's place
 * into a value. Dragging, paging and stepping all end in value(), which clamps, invalidates and
 * dispatches the change.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Theme.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

using display::TouchEvent;
using display::TouchPhase;

ScrollBar::ScrollBar(Direction direction) : direction_(direction) {}
ScrollBar::~ScrollBar() = default;

void ScrollBar::minimum(double v) {
    if (minimum_ == v) return;
    minimum_ = v;
    // Clamps the current value into the new range, which may dispatch CHANGE. The invalidate below
    // is still needed when the value stays, because the thumb's size and place depend on the
    // range.
    value(value_);
    invalidate();
}

void ScrollBar::maximum(double v) {
    if (maximum_ == v) return;
    maximum_ = v;
    value(value_);
    invalidate();
}

void ScrollBar::value(double v) {
    // std::clamp needs ordered bounds; while the maximum lies below the minimum, the value is the
    // minimum.
    v = std::clamp(v, minimum_, std::max(minimum_, maximum_));
    if (v == value_) return;
    value_ = v;
    invalidate();
    dispatchEventWith(CHANGE);
}

void ScrollBar::page(double v) { set(page_, v); }

void ScrollBar::minimumThumbSize(double v) { set(minimumThumbSize_, v); }

// A missing factory or a null result leaves the part out, so its users test for null.
std::shared_ptr<Button> ScrollBar::make(const ButtonFactory& factory) {
    if (!factory) return nullptr;
    std::shared_ptr<Button> b = factory();
    if (b) addChild(b);
    return b;
}

void ScrollBar::initialize() {
    // Must precede the make calls, which read the factories the theme fills in.
    Theme::current().styleScrollBar(*this);
    // The tracks are added before the thumb so that it lies above them.
    minimumTrack_ = make(minimumTrackFactory_);
    maximumTrack_ = make(maximumTrackFactory_);
    thumb_ = make(thumbFactory_);
    decrement_ = make(decrementFactory_);
    increment_ = make(incrementFactory_);
    if (thumb_)
        thumb_->addEventListener(TouchEvent::TOUCH, [this](core::Event& e) { onThumbTouch(static_cast<TouchEvent&>(e)); });
    for (auto [track, sign] : {std::pair{minimumTrack_.get(), -1.0}, std::pair{maximumTrack_.get(), 1.0}}) {
        if (!track) continue;
        track->addEventListener(TouchEvent::TOUCH, [this, track = track, sign = sign](core::Event& e) {
            onTrackTouch(static_cast<TouchEvent&>(e), track, sign);
        });
    }
    if (decrement_) decrement_->addEventListener(Button::TRIGGERED, [this] { value(value_ - step_); });
    if (increment_) increment_->addEventListener(Button::TRIGGERED, [this] { value(value_ + step_); });
}

// As thick as the thickest part, and long enough for the smallest thumb between the end buttons:
// 20 with two buttons of 15 gives 50.
Point ScrollBar::measure() {
    double across = 0, along = minimumThumbSize_;
    for (const auto* b : {&thumb_, &minimumTrack_, &maximumTrack_, &decrement_, &increment_})
        if (*b) across = std::max(across, acrossSize(**b));
    for (const auto* b : {&decrement_, &increment_})
        if (*b) along += alongSize(**b);
    return direction_ == Direction::Vertical ? Point{across, along} : Point{along, across};
}

void ScrollBar::place(DisplayObject& o, double start, double length, double across) {
    if (direction_ == Direction::Vertical) {
        o.x(0);
        o.y(start);
        o.width(across);
        o.height(std::max(0.0, length));
    } else {
        o.x(start);
        o.y(0);
        o.width(std::max(0.0, length));
        o.height(across);
    }
}

void ScrollBar::draw() {
    const bool vertical = direction_ == Direction::Vertical;
    const double length = vertical ? actualHeight() : actualWidth();
    const double across = vertical ? actualWidth() : actualHeight();
    double start = 0, end = length;
    if (decrement_) {
        const double d = alongSize(*decrement_);
        place(*decrement_, 0, d, across);
        start = d;
    }
    if (increment_) {
        const double d = alongSize(*increment_);
        place(*increment_, length - d, d, across);
        end = length - d;
    }
    trackStart_ = start;
    trackLength_ = std::max(0.0, end - start);
    const double range = maximum_ - minimum_;
    thumbLength_ = trackLength_;
    // A track of 200 with range 300 and page 100 gives a thumb of 200 * 100 / 400 = 50. At value
    // 150 above the minimum the ratio is 0.5, so the thumb starts 75 into the track. Without a
    // page the thumb has its minimum size; without a range it fills the track.
    if (range > 0 && page_ > 0) thumbLength_ = trackLength_ * page_ / (range + page_);
    else if (range > 0) thumbLength_ = minimumThumbSize_;
    // The track's length is applied last, so the thumb never exceeds a track shorter than the
    // minimum size.
    thumbLength_ = std::min(trackLength_, std::max(thumbLength_, minimumThumbSize_));
    const double ratio = range > 0 ? (value_ - minimum_) / range : 0;
    thumbStart_ = trackStart_ + (trackLength_ - thumbLength_) * ratio;
    if (thumb_) place(*thumb_, thumbStart_, thumbLength_, across);
    // Two tracks meet under the thumb's middle, so each side of the thumb belongs to its own
    // button.
    const double middle = thumbStart_ + thumbLength_ / 2;
    if (minimumTrack_) {
        if (maximumTrack_)
            place(*minimumTrack_, trackStart_, middle - trackStart_, across);
        else
            place(*minimumTrack_, trackStart_, trackLength_, across);
    }
    if (maximumTrack_) place(*maximumTrack_, middle, trackStart_ + trackLength_ - middle, across);
}

// Follows one touch by its id until it ends; -1 means none. The grab offset keeps the thumb from
// jumping under the finger: with the geometry above and the track at 0, a thumb starting at 75 and
// grabbed at 90 has offset 15, so a finger at 120 gives (120 - 15) / 150 = 0.7 of the range.
void ScrollBar::onThumbTouch(const TouchEvent& event) {
    if (!isEnabled()) return;
    if (thumbTouch_ < 0) {
        const display::Touch* t = event.getTouch(thumb_.get(), TouchPhase::BEGAN);
        if (!t) return;
        thumbTouch_ = t->id();
        thumbGrab_ = along(t->getLocation(this)) - thumbStart_;
        return;
    }
    const display::Touch* t = event.getTouch(thumb_.get(), std::nullopt, thumbTouch_);
    if (!t) return;
    if (t->phase() == TouchPhase::ENDED) {
        thumbTouch_ = -1;
        return;
    }
    if (t->phase() != TouchPhase::MOVED) return;
    const double free = trackLength_ - thumbLength_;
    // A thumb that fills the track cannot move, and the division below would be by zero.
    if (free <= 0) return;
    const double ratio = (along(t->getLocation(this)) - thumbGrab_ - trackStart_) / free;
    value(minimum_ + ratio * (maximum_ - minimum_));
}

void ScrollBar::onTrackTouch(const TouchEvent& event, Button* track, double direction) {
    if (!isEnabled()) return;
    // Only the start of a touch counts, so holding the track pages once. The step takes over when
    // it is larger than the page, such as when the page is 0.
    if (!event.getTouch(track, TouchPhase::BEGAN)) return;
    value(value_ + direction * std::max(page_, step_));
}

void ScrollBar::dispose() {
    Control::dispose();
    thumb_.reset();
    minimumTrack_.reset();
    maximumTrack_.reset();
    decrement_.reset();
    increment_.reset();
}

}  // namespace platform::controls
