/*
 * Sets up the silver look, with the coins centred vertically, and builds the bubble during
 * construction.
 */
#include "gameViews/StageFriendList/components/Notification/SilverNotification.h"

#include "utils/globals/InterfaceVars.h"

namespace zelvo {

SilverNotification::SilverNotification() : NumberNotification(Look{SHEET, FRAMES, &InterfaceVars::NOTIFICATION1, true}) {
    initClass(platform::json::Json::object());
}

}  // namespace zelvo
