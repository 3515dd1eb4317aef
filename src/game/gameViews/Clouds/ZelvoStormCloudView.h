#pragma once

#include "gameViews/Clouds/BaseCloudView.h"

namespace zelvo {

// The storm cloud: the shared background with its own heading.
class ZelvoStormCloudView : public BaseCloudView {
public:
    static constexpr const char* GAME_ZELVO_STORM_HEAD = "game_zelvostorm_head.png";
    static constexpr double HEAD_X = 162;

    ZelvoStormCloudView() : BaseCloudView(GAME_ZELVO_STORM_HEAD, HEAD_X) {}
};

}  // namespace zelvo
