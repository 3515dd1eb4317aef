#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"

namespace platform::core {

// Identifies one registration of a listener; 0 is never used.
using ListenerId = std::uint64_t;

// Synchronous event source with string event types.
//
// Listeners of one type run in registration order. A dispatch walks a snapshot of the listeners:
// one removed during the dispatch is skipped if its turn has not come yet, one added during the
// dispatch first hears the next event. A dispatcher owned by a shared_ptr is kept alive for the
// length of its own dispatch, so a listener may drop the last outside reference safely.
//
// Bubbling: an event whose `bubbles()` is true travels up `bubbleParent()` after the target's own
// listeners (display objects answer their parent; plain dispatchers answer nobody).
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener listener);
    // A listener without the event argument, for the common case.
    ListenerId addEventListener(const std::string& type, std::function<void()> listener);
    // Removes one registration; returns whether it was there.
    bool removeEventListener(const std::string& type, ListenerId id);
    bool removeEventListener(ListenerId id);
    // Removes every listener of one type.
    void removeEventListeners(const std::string& type);
    // Removes every listener of every type.
    void removeEventListeners();
    bool hasEventListener(const std::string& type) const;

    // Dispatches to this object's listeners, then bubbles when the event asks for it.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

    // The next dispatcher up the tree for bubbling events; nullptr ends the walk.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

protected:
    // Runs this object's own listeners of the event type; used by the bubbling walk.
    void invokeListeners(Event& event);
    // Told after listeners of `type` were added (delta > 0) or removed (delta < 0).
    virtual void listenersChanged(const std::string& type, int delta) {
        (void)type;
        (void)delta;
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool removed = false;
    };
    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
};

}  // namespace platform::core
