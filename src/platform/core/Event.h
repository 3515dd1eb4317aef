#pragma once

#include <any>
#include <string>
#include <utility>

namespace platform::core {

class EventDispatcher;

// An event: a string type, optional data, and the dispatcher it was sent to.
// Events are dispatched synchronously; the target pointers are valid only during the dispatch.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    std::any& data() { return data_; }
    void data(std::any value) { data_ = std::move(value); }

    // The data as T, or nullptr when it holds something else (or nothing).
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }

    // Stops the event from reaching the dispatchers further up the tree.
    void stopPropagation() { stopsPropagation_ = true; }
    // Also stops the remaining listeners of the current dispatcher.
    void stopImmediatePropagation() {
        stopsPropagation_ = true;
        stopsImmediatePropagation_ = true;
    }
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediatePropagation_ = false;
};

}  // namespace platform::core
