#pragma once

namespace zelvo {

// The received-reward window's view event: Collect was pressed.
struct LikeReceivedEvent {
    static constexpr const char* COLLECT = "collect";
};

}  // namespace zelvo
