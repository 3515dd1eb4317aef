#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "main_people": the friends panel's actions.
class MainPeopleEvent : public BaseEvent {
public:
    static constexpr const char* INVITE_FRIEND = "invitefriend";

    MainPeopleEvent() { setEvent("main_people"); }
};

}  // namespace zelvo
