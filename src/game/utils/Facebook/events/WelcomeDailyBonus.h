#pragma once

#include <cstdint>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "wbbonus_popup" of the welcome and daily bonus windows: collected (with the
// bonus total as "_valueToSum") or multiplied by five.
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
