/*
 * Collects an event's parts through chainable setters and hands them to AppEvents on `exec`.
 */
#include "utils/Facebook/events/BaseEvent.h"

#include "utils/Facebook/events/AppEvents.h"

namespace zelvo {

BaseEvent& BaseEvent::setEvent(std::string value) {
    event_ = std::move(value);
    return *this;
}

BaseEvent& BaseEvent::setAction(std::string value) {
    action_ = std::move(value);
    return *this;
}

BaseEvent& BaseEvent::setParams(Json value) {
    params_ = std::move(value);
    return *this;
}

BaseEvent& BaseEvent::setDelim(std::string value) {
    delim_ = std::move(value);
    return *this;
}

// With "main", "_" and "store", split sends the name "main_store" and an empty action, which the
// record leaves out; otherwise the two go separately.
void BaseEvent::exec(bool split) {
    if (split)
        AppEvents::getInstance().call(event_ + delim_ + action_, "", params_);
    else
        AppEvents::getInstance().call(event_, action_, params_);
    params_ = nullptr;
}

}  // namespace zelvo
