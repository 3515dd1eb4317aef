#pragma once

#include <functional>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/Control.h"

namespace platform::display {
class TouchEvent;
}

namespace platform::controls {

enum class Direction { Horizontal, Vertical };

// A scroll bar: a thumb on a track between `minimum` and `maximum`, with `page` the part shown
// at once. The thumb, the track before it and the track after it are buttons made by their
// factories (a bar without a maximum-track factory has one track under the whole length); the
// optional decrement and increment buttons at the ends step the value by `step`.
//
// The thumb's length is the track's times page / (range + page), at least `minimumThumbSize`;
// dragging it moves the value; a touch on the track pages towards it. "change" is dispatched
// whenever the value changes.
class ScrollBar : public Control {
public:
    static constexpr const char* CHANGE = "change";
    using ButtonFactory = std::function<std::shared_ptr<Button>()>;

    explicit ScrollBar(Direction direction = Direction::Vertical);
    ~ScrollBar() override;

    Direction direction() const { return direction_; }
    double minimum() const { return minimum_; }
    void minimum(double v);
    double maximum() const { return maximum_; }
    void maximum(double v);
    double value() const { return value_; }
    // Clamped into [minimum, maximum].
    void value(double v);
    double page() const { return page_; }
    void page(double v);
    double step() const { return step_; }
    void step(double v) { step_ = v; }
    double minimumThumbSize() const { return minimumThumbSize_; }
    void minimumThumbSize(double v);

    // Read at the first validation; the theme fills in the thumb's and the tracks' factories.
    const ButtonFactory& thumbFactory() const { return thumbFactory_; }
    void thumbFactory(ButtonFactory f) { thumbFactory_ = std::move(f); }
    const ButtonFactory& minimumTrackFactory() const { return minimumTrackFactory_; }
    void minimumTrackFactory(ButtonFactory f) { minimumTrackFactory_ = std::move(f); }
    const ButtonFactory& maximumTrackFactory() const { return maximumTrackFactory_; }
    void maximumTrackFactory(ButtonFactory f) { maximumTrackFactory_ = std::move(f); }
    const ButtonFactory& decrementButtonFactory() const { return decrementFactory_; }
    void decrementButtonFactory(ButtonFactory f) { decrementFactory_ = std::move(f); }
    const ButtonFactory& incrementButtonFactory() const { return incrementFactory_; }
    void incrementButtonFactory(ButtonFactory f) { incrementFactory_ = std::move(f); }

    const std::shared_ptr<Button>& thumb() const { return thumb_; }
    const std::shared_ptr<Button>& minimumTrack() const { return minimumTrack_; }
    const std::shared_ptr<Button>& maximumTrack() const { return maximumTrack_; }
    const std::shared_ptr<Button>& decrementButton() const { return decrement_; }
    const std::shared_ptr<Button>& incrementButton() const { return increment_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    Point measure() override;

private:
    std::shared_ptr<Button> make(const ButtonFactory& factory);
    void onThumbTouch(const display::TouchEvent& event);
    void onTrackTouch(const display::TouchEvent& event, Button* track, double direction);
    // Along the bar's direction.
    double along(const Point& p) const { return direction_ == Direction::Vertical ? p.y : p.x; }
    double alongSize(const DisplayObject& o) const { return direction_ == Direction::Vertical ? o.height() : o.width(); }
    double acrossSize(const DisplayObject& o) const { return direction_ == Direction::Vertical ? o.width() : o.height(); }
    void place(DisplayObject& o, double start, double length, double across);

    Direction direction_;
    double minimum_ = 0, maximum_ = 0, value_ = 0, page_ = 0, step_ = 1, minimumThumbSize_ = 20;
    ButtonFactory thumbFactory_, minimumTrackFactory_, maximumTrackFactory_, decrementFactory_, incrementFactory_;
    std::shared_ptr<Button> thumb_, minimumTrack_, maximumTrack_, decrement_, increment_;
    // The track's extent along the bar and the thumb's place on it, from the last layout.
    double trackStart_ = 0, trackLength_ = 0, thumbStart_ = 0, thumbLength_ = 0;
    int thumbTouch_ = -1;
    double thumbGrab_ = 0;
};

}  // namespace platform::controls
