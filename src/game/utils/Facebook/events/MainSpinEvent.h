#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "main_spin", sent split: a spin started, "blue" (to the left) or "red" (to
// the right); `useHotKey` is 1 when an arrow key or a drum drag started it, 0 (the default) for
// a spin button.
class MainSpinEvent : public BaseEvent {
public:
    static constexpr const char* BLUE = "blue";
    static constexpr const char* RED = "red";

    MainSpinEvent() {
        setEvent("main_spin");
        setUseHotKey(0);
    }

    MainSpinEvent& setUseHotKey(int value) {
        param("useHotKey") = value;
        return *this;
    }
};

}  // namespace zelvo
