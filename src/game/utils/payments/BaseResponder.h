#pragma once

#include "platform/core/EventDispatcher.h"
#include "utils/payments/IPaymentResponder.h"

namespace zelvo {

// The base of the responders that grant what was bought: an event dispatcher naming the event
// "complete" (which nothing dispatches).
class BaseResponder : public platform::core::EventDispatcher, public IPaymentResponder {
public:
    static constexpr const char* COMPLETE = "complete";
};

}  // namespace zelvo
