#pragma once

#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// An analytics event: a name, an action and parameters, sent once with `exec`.
class BaseEvent {
public:
    using Json = platform::json::Json;

    virtual ~BaseEvent() = default;

    BaseEvent& setEvent(std::string value);
    BaseEvent& setAction(std::string value);
    // Replaces the whole map of parameters.
    BaseEvent& setParams(Json value);
    BaseEvent& setDelim(std::string value);

    const std::string& event() const { return event_; }
    const std::string& action() const { return action_; }
    // Null once the event has been sent.
    const Json& params() const { return params_; }
    const std::string& delim() const { return delim_; }

    // Sends the event; split: under the name joined with the action (and no action key).
    void exec(bool split = false);

protected:
    Json& param(const std::string& name) { return params_[name]; }

private:
    std::string event_;
    std::string action_;
    Json params_ = Json::object();
    std::string delim_ = "_";
};

}  // namespace zelvo
