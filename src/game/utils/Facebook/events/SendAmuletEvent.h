#pragma once

#include <string>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "SendAmuletEvent" (the name keeps its case) of the send-a-talisman window:
// sent (to a friend who plays or to an invitable friend) or closed.
class SendAmuletEvent : public BaseEvent {
public:
    static constexpr const char* SEND = "send";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* IN_GAME = "in_game";
    static constexpr const char* NOT_IN_GAME = "not_in_game";

    SendAmuletEvent() { setEvent("SendAmuletEvent"); }

    SendAmuletEvent& setType(const std::string& value) {
        param("type") = value;
        return *this;
    }
};

}  // namespace zelvo
