#pragma once

#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// An analytics event: a name, an action and parameters, sent with `exec`. Each event class sets
// its name in its constructor and writes its parameters with setters of its own. The parameters
// go with the first `exec` only: a second `exec` of the same object sends the record without
// them.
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

    // Sends the event; split: under the name, the delimiter and the action joined (and no action
    // key). Then the parameters are null.
    void exec(bool split = false);

protected:
    // One entry of the parameters (the map made afresh once they have been sent).
    Json& param(const std::string& name) {
        if (!params_.is_object()) params_ = Json::object();
        return params_[name];
    }

private:
    std::string event_;
    std::string action_;
    Json params_ = Json::object();
    std::string delim_ = "_";
};

}  // namespace zelvo
