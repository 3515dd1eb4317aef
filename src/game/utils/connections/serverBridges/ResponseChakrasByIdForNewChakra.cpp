/*
 * Hands one newly reached chakra to three holders: the window and the static player record share a
 * single GlobalChackra object, while the storage list is given the raw JSON.
 */
#include "utils/connections/serverBridges/ResponseChakrasByIdForNewChakra.h"

#include <memory>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "storage/chakra/IChakraList.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/connections/serverBridges/ResponseChakras.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void ResponseChakrasByIdForNewChakra::parseResponse(const Json& data) {
    if (!data.is_object()) {
        logIgnoredRecord("new chakra that is no record", data);
        return;
    }
    auto chakra = std::make_shared<GlobalChackra>(data);
    if (const auto window = CongratulationsNewChakraController::newChakra()) window->responseFromServer(chakra);
    if (const auto list = ResponseChakras::currentChakraList()) list->add(data);
    Player& user = MainServerVars::user();
    // With no list set yet, an empty one is the start, so the first chakra gives a list of one.
    auto opened = user.chackras().value_or(Player::ChakraList{});
    // The pointer is moved away here, so the window has to be served before this.
    opened.push_back(std::move(chakra));
    user.chackras(std::move(opened));
    GameMain::main()->updateChackras();
}

}  // namespace zelvo
