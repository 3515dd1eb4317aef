#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "main" of the game screen, sent split: the top panel's store, scores and
// pay-table buttons, the like-and-share widget's like and share, and the silver line's buy
// button (whose parameters are replaced by `withPercent`).
class MainEvent : public BaseEvent {
public:
    static constexpr const char* STORE = "store";
    static constexpr const char* SCORES = "scores";
    static constexpr const char* PAYTABLE = "paytable";
    static constexpr const char* LIKE = "like";
    static constexpr const char* SHARE = "share";
    static constexpr const char* BUY_SILVER = "buy_silver";

    MainEvent() { setEvent("main"); }
};

}  // namespace zelvo
