/*
 * Answers where a touch is and which objects it concerns. Positions are stored in stage
 * coordinates and converted on each request, while the event's lookups filter its touches by phase
 * and then rely on isTouching, which climbs the parent chain.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

const char* toString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::HOVER: return "hover";
        case TouchPhase::BEGAN: return "began";
        case TouchPhase::MOVED: return "moved";
        case TouchPhase::STATIONARY: return "stationary";
        case TouchPhase::ENDED: return "ended";
    }
    return "";
}

Point Touch::getLocation(const DisplayObject* space) const {
    if (!space) return {globalX_, globalY_};
    return space->globalToLocal({globalX_, globalY_});
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    if (!space) return {previousX_, previousY_};
    return space->globalToLocal({previousX_, previousY_});
}

// Both points go through the space's present transform, so its offset cancels out and only its
// rotation, scale and skew shape the result.
Point Touch::getMovement(const DisplayObject* space) const {
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    // The lock keeps the target alive during the climb.
    auto t = target_.lock();
    if (!t || !object) return false;
    for (const DisplayObject* o = t.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

// The result points into this event's own list, so it must not outlive the event. A negative id
// matches every touch.
const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase, int id) const {
    for (const Touch& t : touches_) {
        if (phase && t.phase() != *phase) continue;
        if (id >= 0 && t.id() != id) continue;
        if (t.isTouching(target)) return &t;
    }
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const Touch& t : touches_)
        if ((!phase || t.phase() == *phase) && t.isTouching(target)) out.push_back(&t);
    return out;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

}  // namespace platform::display
