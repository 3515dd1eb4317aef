#pragma once

namespace zelvo {

// The names of the start-bonus windows' view events: the x5 and the Collect button, each sent
// after the view has disabled the pressed button.
struct BonusEvent {
    static constexpr const char* X5_CLICK = "x5_click";
    static constexpr const char* COLLECT_CLICK = "collect_click";
};

}  // namespace zelvo
