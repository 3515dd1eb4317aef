#pragma once

#include <cstdint>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "wbbonus_popup" of the start-bonus windows: "collect" with the bonus
// collected as its "_valueToSum", and "x5" when the five-fold offer is bought.
class WelcomeDailyBonus : public BaseEvent {
public:
    static constexpr const char* COLLECT = "collect";
    static constexpr const char* X5 = "x5";

    WelcomeDailyBonus() { setEvent("wbbonus_popup"); }

    WelcomeDailyBonus& setCollected(std::int32_t value) {
        param("_valueToSum") = value;
        return *this;
    }
};

}  // namespace zelvo
