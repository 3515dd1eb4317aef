/*
 * Compares the incoming chakra with the one held as `next_chakra` to notice that a chakra was
 * opened, then stores the new one and refreshes the panel.
 */
#include "utils/connections/serverBridges/ResponseChakrasCurrent.h"

#include <memory>

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/components/Notification/NotificationController.h"
#include "storage/chakra/IChakraList.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/connections/serverBridges/ResponseChakras.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void ResponseChakrasCurrent::parseResponse(const Json& data) {
    if (!data.is_object()) {
        // A blank record would stand as a chakra with id 0 and be announced as opened.
        if (!data.is_null()) logIgnoredRecord("current chakra that is no record", data);
        GameMain::main()->updateZelvoInChakrasPanel();
        return;
    }
    Player& user = MainServerVars::user();
    auto chakra = std::make_shared<GlobalChackra>(data);
    // Held 4 and incoming 5: 4 is announced and 5 is added. Incoming 4 again only replaces the
    // record, and with nothing held yet there is nothing to announce.
    if (const auto& previous = user.next_chakra(); previous && previous->id() != chakra->id()) {
        NotificationController::chakra(previous->id());
        if (const auto list = ResponseChakras::currentChakraList()) list->add(data);
    }
    // Has to follow the comparison, which needs the id held until now.
    user.next_chakra(std::move(chakra));
    GameMain::main()->updateZelvoInChakrasPanel();
}

}  // namespace zelvo
