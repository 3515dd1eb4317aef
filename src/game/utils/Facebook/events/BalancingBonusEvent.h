#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "balancing_popup" of the balancing bonus window: "close" or "buyfreespins".
class BalancingBonusEvent : public BaseEvent {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr const char* BUY_FREE_SPINS = "buyfreespins";

    BalancingBonusEvent() { setEvent("balancing_popup"); }
};

}  // namespace zelvo
