#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "gza_popup" of the good-points amulet award window: "ok", "share" or
// "close".
class GZAEvent : public BaseEvent {
public:
    static constexpr const char* OK = "ok";
    static constexpr const char* SHARE = "share";
    static constexpr const char* CLOSE = "close";

    GZAEvent() { setEvent("gza_popup"); }
};

}  // namespace zelvo
