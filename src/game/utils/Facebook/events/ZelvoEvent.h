#pragma once

#include <cstdint>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "zelvo": Zelvo points collected, as its "_valueToSum".
class ZelvoEvent : public BaseEvent {
public:
    static constexpr const char* COLLECTED = "collected";

    ZelvoEvent() { setEvent("zelvo"); }

    ZelvoEvent& setCollected(std::int32_t value) {
        param("_valueToSum") = value;
        return *this;
    }
};

}  // namespace zelvo
