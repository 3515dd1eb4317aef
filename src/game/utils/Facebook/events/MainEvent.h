#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "main": the game screen's store, scores and buy-silver buttons.
class MainEvent : public BaseEvent {
public:
    static constexpr const char* STORE = "store";
    static constexpr const char* SCORES = "scores";
    static constexpr const char* BUY_SILVER = "buy_silver";

    MainEvent() { setEvent("main"); }
};

}  // namespace zelvo
