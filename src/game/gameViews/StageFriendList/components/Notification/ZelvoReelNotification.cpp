#include "gameViews/StageFriendList/components/Notification/ZelvoReelNotification.h"

#include "utils/globals/InterfaceVars.h"

namespace zelvo {

// The wheel stands at the top of the background; only the coins are centred on its height.
ZelvoReelNotification::ZelvoReelNotification()
    : NumberNotification(Look{SHEET, FRAMES, &InterfaceVars::NOTIFICATION2, false}) {
    initClass(platform::json::Json::object());
}

}  // namespace zelvo
