#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"

namespace platform::display {

class DisplayObject;

// The phases of a touch. HOVER comes only from a mouse (a pointer over the stage with no button
// down); a finger starts at BEGAN.
enum class TouchPhase { HOVER, BEGAN, MOVED, STATIONARY, ENDED };

// "hover", "began", "moved", "stationary", "ended".
const char* toString(TouchPhase phase);

// One finger or the mouse pointer, as an event carries it. The target is the object the touch
// began on (or, while hovering, the object under the pointer); it keeps that target until the
// touch ends, wherever it moves. The target is held weakly: a touch never keeps an object alive.
class Touch {
public:
    Touch() = default;
    Touch(int id, TouchPhase phase, double globalX, double globalY, bool fromMouse)
        : id_(id), phase_(phase), globalX_(globalX), globalY_(globalY), previousX_(globalX), previousY_(globalY),
          mouse_(fromMouse) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    double globalX() const { return globalX_; }
    double globalY() const { return globalY_; }
    double previousGlobalX() const { return previousX_; }
    double previousGlobalY() const { return previousY_; }
    // Whether the touch comes from a mouse (hover and cursor shapes exist only then).
    bool isMouse() const { return mouse_; }
    // The target, or nullptr when it no longer exists.
    std::shared_ptr<DisplayObject> target() const { return target_.lock(); }

    // The position in the space of `space` (nullptr: the stage).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // The movement since the previous position, in the space of `space`.
    Point getMovement(const DisplayObject* space) const;
    // Whether the touch's target is `object` or lies below it.
    bool isTouching(const DisplayObject* object) const;

    // Updates by the stage's input handling.
    void phase(TouchPhase p) { phase_ = p; }
    void moveTo(double x, double y) {
        previousX_ = globalX_;
        previousY_ = globalY_;
        globalX_ = x;
        globalY_ = y;
    }
    void target(const std::shared_ptr<DisplayObject>& t) { target_ = t; }

private:
    int id_ = 0;
    TouchPhase phase_ = TouchPhase::HOVER;
    double globalX_ = 0, globalY_ = 0, previousX_ = 0, previousY_ = 0;
    bool mouse_ = true;
    std::weak_ptr<DisplayObject> target_;
};

}  // namespace platform::display
