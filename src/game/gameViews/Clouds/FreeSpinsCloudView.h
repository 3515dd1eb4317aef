#pragma once

#include "gameViews/Clouds/BaseCloudView.h"

namespace zelvo {

// The free-spins cloud: the shared background with its own heading.
class FreeSpinsCloudView : public BaseCloudView {
public:
    static constexpr const char* GAME_FREE_SPINS_HEAD = "game_freespins_head.png";
    static constexpr double HEAD_X = 197;

    FreeSpinsCloudView() : BaseCloudView(GAME_FREE_SPINS_HEAD, HEAD_X) {}
};

}  // namespace zelvo
