/*
 * Keeps listeners by event type and delivers events synchronously, either to one dispatcher or up
 * the chain of bubbleParent(). dispatchEvent prepares the event and fixes the chain, and
 * invokeListeners then runs one dispatcher's listeners. Listeners may add or remove others while
 * they run, because entries are shared and carry a `removed` flag that a walk in progress checks.
 * Changes to the lists are reported through listenersChanged with the signed difference.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace platform::core {

namespace {
// One counter for all dispatchers, so an id does not repeat between them; atomic, so threads
// cannot draw the same one.
std::atomic<ListenerId> gNextListenerId{1};
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{gNextListenerId++, std::move(listener)});
    listeners_[type].push_back(entry);
    listenersChanged(type, 1);
    return entry->id;
}

// Wraps a callback that ignores the event; the explicit Listener picks the other overload.
ListenerId EventDispatcher::addEventListener(const std::string& type, std::function<void()> listener) {
    return addEventListener(type, Listener([fn = std::move(listener)](Event&) { fn(); }));
}

// The entry is flagged before it is erased, since a dispatch under way may still hold it in its
// snapshot and must skip it. An emptied list is dropped from the map, and listenersChanged is
// called only after the map is up to date.
bool EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->id == id) {
            (*e)->removed = true;
            list.erase(e);
            if (list.empty()) listeners_.erase(it);
            listenersChanged(type, -1);
            return true;
        }
    }
    return false;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& [type, list] : listeners_) {
        for (auto& e : list) {
            if (e->id == id) {
                // Copied because `type` refers to the map's key, which the call destroys when this
                // was the last listener, yet still needs for listenersChanged. Returning at once
                // also avoids going on with broken iterators.
                std::string t = type;
                return removeEventListener(t, id);
            }
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    for (auto& e : it->second) e->removed = true;
    const int count = static_cast<int>(it->second.size());
    listeners_.erase(it);
    listenersChanged(type, -count);
}

void EventDispatcher::removeEventListeners() {
    // The map is moved out first, so listenersChanged already sees no listeners and may add new
    // ones without disturbing this loop. The clear() makes sure the moved-from map is empty.
    auto all = std::move(listeners_);
    listeners_.clear();
    for (auto& [type, list] : all) {
        for (auto& e : list) e->removed = true;
        listenersChanged(type, -static_cast<int>(list.size()));
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    event.currentTarget_ = this;
    // The common case of one listener needs no copied list: holding its entry is the snapshot.
    if (it->second.size() == 1) {
        // Keeps the function alive if the listener removes itself while running. No stop flag
        // needs checking, as nothing follows it here.
        std::shared_ptr<Entry> only = it->second.front();
        only->fn(event);
        return;
    }
    // Walk a snapshot: additions wait for the next event, removals are seen through `removed`.
    // A few listeners (an object's usual number) are copied onto the stack, more into a list.
    constexpr std::size_t kOnStack = 8;
    const auto& list = it->second;
    const auto walk = [&event](std::shared_ptr<Entry>* begin, std::shared_ptr<Entry>* end) {
        for (auto* entry = begin; entry != end; ++entry) {
            if ((*entry)->removed) continue;
            (*entry)->fn(event);
            if (event.stopsImmediatePropagation()) break;
        }
    };
    if (list.size() <= kOnStack) {
        std::array<std::shared_ptr<Entry>, kOnStack> snapshot;
        const std::size_t count = list.size();
        std::copy(list.begin(), list.end(), snapshot.begin());
        walk(snapshot.data(), snapshot.data() + count);
    } else {
        // A copy of the pointers, not of the listeners, so `removed` set during the walk is
        // visible here.
        std::vector<std::shared_ptr<Entry>> snapshot = list;
        walk(snapshot.data(), snapshot.data() + snapshot.size());
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keep this object (and, for bubbling, every ancestor) alive while listeners run.
    std::shared_ptr<EventDispatcher> keepAlive = weak_from_this().lock();
    // Resetting the flags lets one event object be sent again after an earlier dispatch was
    // stopped.
    event.target_ = this;
    event.stopsPropagation_ = false;
    event.stopsImmediatePropagation_ = false;
    if (!event.bubbles()) {
        invokeListeners(event);
        event.currentTarget_ = nullptr;
        return;
    }
    // The chain is fixed before any listener runs, as a tree change during dispatch must not
    // redirect an event already under way. A chain of a usual tree's depth is kept on the stack.
    std::size_t depth = 0;
    // Counted first to choose between stack and heap storage; the second walk is bounded by this
    // depth so it cannot overrun the arrays.
    for (EventDispatcher* d = this; d != nullptr; d = d->bubbleParent()) ++depth;
    constexpr std::size_t kOnStack = 32;
    std::array<std::shared_ptr<EventDispatcher>, kOnStack> keptOnStack;
    std::array<EventDispatcher*, kOnStack> rawOnStack{};
    std::vector<std::shared_ptr<EventDispatcher>> keptList;
    std::vector<EventDispatcher*> rawList;
    std::shared_ptr<EventDispatcher>* kept = keptOnStack.data();
    EventDispatcher** chain = rawOnStack.data();
    if (depth > kOnStack) {
        keptList.resize(depth);
        rawList.resize(depth);
        kept = keptList.data();
        chain = rawList.data();
    }
    std::size_t length = 0;
    for (EventDispatcher* d = this; d != nullptr && length < depth; d = d->bubbleParent(), ++length) {
        chain[length] = d;
        // Null for a dispatcher not owned by a shared_ptr; the raw pointer in `chain` is then used
        // without protection of its lifetime.
        kept[length] = d->weak_from_this().lock();
    }
    for (std::size_t i = 0; i < length; ++i) {
        chain[i]->invokeListeners(event);
        // Checked between dispatchers only, so after stopPropagation() the remaining listeners of
        // the current one still run.
        if (event.stopsPropagation()) break;
    }
    event.currentTarget_ = nullptr;
}

// The event lives on this stack frame, so listeners must not keep a pointer to it.
void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

}  // namespace platform::core
