#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "bankrot_popup" of the balancing bonus window when the bonus is the
// bankrupt one: "close" or "buyfreespins".
class BankrotBonusEvent : public BaseEvent {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr const char* BUY_FREE_SPINS = "buyfreespins";

    BankrotBonusEvent() { setEvent("bankrot_popup"); }
};

}  // namespace zelvo
