/*
 * Parses lists of chakras, orders them and stores the full catalogue; the static helpers also
 * serve the other chakra handlers, which parse, sort or look up the current list through them.
 */
#include "utils/connections/serverBridges/ResponseChakras.h"

#include <algorithm>
#include <memory>

#include "storage/GameStorage.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void ResponseChakras::parseResponse(const Json& data) {
    auto chakras = parseChakras(data);
    // Sorted before the list is moved into the player record, since it is empty for this function
    // afterwards.
    sortById(chakras);
    MainServerVars::user().allChackras(std::move(chakras));
}

Player::ChakraList ResponseChakras::parseChakras(const Json& list) { return recordsOf<GlobalChackra>(list, "chakra"); }

void ResponseChakras::sortById(Player::ChakraList& chakras) {
    std::stable_sort(chakras.begin(), chakras.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
}

std::shared_ptr<IChakraList> ResponseChakras::currentChakraList() {
    // Before a player exists, or while he has no resources, the result is null, so callers test it
    // before adding.
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    return resources ? resources->chakras() : nullptr;
}

}  // namespace zelvo
