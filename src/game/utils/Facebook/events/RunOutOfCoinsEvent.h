#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "ranoutofcoins_popup" of the out-of-coins window: "buycoins" or "close".
class RunOutOfCoinsEvent : public BaseEvent {
public:
    static constexpr const char* BUY_COINS = "buycoins";
    static constexpr const char* CLOSE = "close";

    RunOutOfCoinsEvent() { setEvent("ranoutofcoins_popup"); }
};

}  // namespace zelvo
