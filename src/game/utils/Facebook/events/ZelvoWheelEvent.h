#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "zelvowheel_popup" of the bonus wheel's win panel: "ok" or "share".
class ZelvoWheelEvent : public BaseEvent {
public:
    static constexpr const char* OK = "ok";
    static constexpr const char* SHARE = "share";

    ZelvoWheelEvent() { setEvent("zelvowheel_popup"); }
};

}  // namespace zelvo
