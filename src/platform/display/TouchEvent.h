#pragma once

#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/display/Touch.h"

namespace platform::display {

// "touch": sent to the target of a touch that changed, bubbling up the tree. It carries every
// touch currently known to the stage; a listener picks its own with `getTouch(this, phase)`.
// An object that was hovered hears one last event when the pointer leaves it, in which
// `getTouch(object)` finds nothing: that is how it learns the hover ended.
class TouchEvent : public core::Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches, bool shiftKey = false, bool ctrlKey = false)
        : core::Event(TOUCH, true), touches_(std::move(touches)), shift_(shiftKey), ctrl_(ctrlKey) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch on `target` (or below it), in `phase` when one is given, with `id` when >= 0.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt, int id = -1) const;
    std::vector<const Touch*> getTouches(const DisplayObject* target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    // Whether any touch is on `target` or below it.
    bool interactsWith(const DisplayObject* target) const;
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }

private:
    std::vector<Touch> touches_;
    bool shift_, ctrl_;
};

}  // namespace platform::display
