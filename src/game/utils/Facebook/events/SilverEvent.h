#pragma once

#include <cstdint>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "silver": silver collected after a spin or with a start bonus, as its
// "_valueToSum".
class SilverEvent : public BaseEvent {
public:
    static constexpr const char* COLLECTED = "collected";

    SilverEvent() { setEvent("silver"); }

    SilverEvent& setCollected(std::int32_t value) {
        param("_valueToSum") = value;
        return *this;
    }
};

}  // namespace zelvo
