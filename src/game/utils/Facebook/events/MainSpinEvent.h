#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "main_spin": a spin started, "blue" or "red", marked when a key or a drag
// started it.
class MainSpinEvent : public BaseEvent {
public:
    static constexpr const char* BLUE = "blue";
    static constexpr const char* RED = "red";

    MainSpinEvent() { setEvent("main_spin"); }

    MainSpinEvent& setUseHotKey(int value) {
        param("useHotKey") = value;
        return *this;
    }
};

}  // namespace zelvo
