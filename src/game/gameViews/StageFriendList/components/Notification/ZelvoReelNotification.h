#pragma once

#include "gameViews/StageFriendList/components/Notification/NumberNotification.h"

namespace zelvo {

// The notice of another player's bonus-wheel win: the small turning wheel and the value won.
class ZelvoReelNotification : public NumberNotification {
public:
    static constexpr const char* SHEET = "reel";
    static constexpr const char* FRAMES = "zelvo_reel_icon_small_f01_";

    ZelvoReelNotification();
};

}  // namespace zelvo
