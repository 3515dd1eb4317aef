#pragma once

#include "gameViews/StageFriendList/components/Notification/NumberNotification.h"

namespace zelvo {

// The notice of another player's big win: the turning silver coins and the silver won.
class SilverNotification : public NumberNotification {
public:
    static constexpr const char* SHEET = "silverCoins";
    static constexpr const char* FRAMES = "silver_coins_";

    SilverNotification();
};

}  // namespace zelvo
