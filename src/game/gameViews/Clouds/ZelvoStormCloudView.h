#pragma once

#include "gameViews/Clouds/BaseCloudView.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

// The storm cloud: the shared background with its own heading.
class ZelvoStormCloudView : public BaseCloudView {
public:
    static constexpr double HEAD_X = 162;

    ZelvoStormCloudView() : BaseCloudView(MainTextureUI::GAME_ZELVO_STORM_HEAD, HEAD_X) {}
};

}  // namespace zelvo
