#pragma once

#include "gameViews/Clouds/BaseCloudView.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

// The free-spins cloud: the shared background with its own heading.
class FreeSpinsCloudView : public BaseCloudView {
public:
    static constexpr double HEAD_X = 197;

    FreeSpinsCloudView() : BaseCloudView(MainTextureUI::GAME_FREE_SPINS_HEAD, HEAD_X) {}
};

}  // namespace zelvo
