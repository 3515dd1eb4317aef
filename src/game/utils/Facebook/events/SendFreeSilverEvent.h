#pragma once

#include <cstdint>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "sendfreesilver_popup" of the free-silver window: sent (with the number of
// friends chosen as "_valueToSum") or closed.
class SendFreeSilverEvent : public BaseEvent {
public:
    static constexpr const char* SEND = "send";
    static constexpr const char* CLOSE = "close";

    SendFreeSilverEvent() { setEvent("sendfreesilver_popup"); }

    SendFreeSilverEvent& setCountPlayers(std::int32_t value) {
        param("_valueToSum") = value;
        return *this;
    }
};

}  // namespace zelvo
