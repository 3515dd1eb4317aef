#pragma once

namespace platform::controls {

// Claims on touches in progress. A scroller that starts dragging claims the touch, so that a
// button under the finger does not trigger when the drag ends on it. Claims are keyed by touch id
// and last until the claimer releases them (at the touch's end).
class TouchClaim {
public:
    static void claim(int touchId, const void* owner);
    // The claimer of a touch, or nullptr.
    static const void* owner(int touchId);
    // Whether someone other than `self` claimed the touch.
    static bool claimedByOther(int touchId, const void* self) {
        const void* o = owner(touchId);
        return o && o != self;
    }
    // Drops the claim when `owner` holds it.
    static void release(int touchId, const void* owner);
};

}  // namespace platform::controls
