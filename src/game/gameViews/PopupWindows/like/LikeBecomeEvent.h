#pragma once

namespace zelvo {

// The become-a-fan window's view event: the like picture was tapped.
struct LikeBecomeEvent {
    static constexpr const char* LIKED = "liked";
};

}  // namespace zelvo
