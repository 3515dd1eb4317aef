#pragma once

#include <cstdint>

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "zelvo": Zelvo points collected after a spin, or received from the chain
// partner's spin, as its "_valueToSum".
class ZelvoEvent : public BaseEvent {
public:
    static constexpr const char* COLLECTED = "collected";
    static constexpr const char* CHAIN_COLLECTED = "chain_collected";

    ZelvoEvent() { setEvent("zelvo"); }

    ZelvoEvent& setCollected(std::int32_t value) {
        param("_valueToSum") = value;
        return *this;
    }
};

}  // namespace zelvo
