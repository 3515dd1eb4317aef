/*
 * Parses and sorts the opened chakras, then stores them before the redraw, so that the panels can
 * read the new list.
 */
#include "utils/connections/serverBridges/ResponseChakrasOpened.h"

#include "gameViews/GameMain.h"
#include "utils/connections/serverBridges/ResponseChakras.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void ResponseChakrasOpened::parseResponse(const Json& data) {
    auto chakras = ResponseChakras::parseChakras(data);
    ResponseChakras::sortById(chakras);
    MainServerVars::user().chackras(std::move(chakras));
    GameMain::main()->updateChackras();
}

}  // namespace zelvo
