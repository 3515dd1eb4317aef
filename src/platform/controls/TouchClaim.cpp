#include "platform/controls/TouchClaim.h"

#include <map>

namespace platform::controls {

namespace {
// Touches live on the one display thread, so a plain map serves.
std::map<int, const void*>& claims() {
    static std::map<int, const void*> map;
    return map;
}
}  // namespace

void TouchClaim::claim(int touchId, const void* owner) { claims()[touchId] = owner; }

const void* TouchClaim::owner(int touchId) {
    auto it = claims().find(touchId);
    return it == claims().end() ? nullptr : it->second;
}

void TouchClaim::release(int touchId, const void* owner) {
    auto it = claims().find(touchId);
    if (it != claims().end() && it->second == owner) claims().erase(it);
}

}  // namespace platform::controls
