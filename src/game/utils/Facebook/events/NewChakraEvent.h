#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "newchakra_popup" of the new-chakra window: "ok" or "share".
class NewChakraEvent : public BaseEvent {
public:
    static constexpr const char* OK = "ok";
    static constexpr const char* SHARE = "share";

    NewChakraEvent() { setEvent("newchakra_popup"); }
};

}  // namespace zelvo
