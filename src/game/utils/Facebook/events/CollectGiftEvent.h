#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "collectgifts_popup" of the received-gifts window: collect, close or send
// gifts.
class CollectGiftEvent : public BaseEvent {
public:
    static constexpr const char* COLLECT = "collect";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* SEND_GIFTS = "send_gifts";

    CollectGiftEvent() { setEvent("collectgifts_popup"); }
};

}  // namespace zelvo
