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
    sortById(chakras);
    MainServerVars::user().allChackras(std::move(chakras));
}

Player::ChakraList ResponseChakras::parseChakras(const Json& list) {
    Player::ChakraList chakras;
    if (!list.is_array()) {
        if (!list.is_null()) logIgnoredRecord("chakra list that is no list", list);
        return chakras;
    }
    for (const Json& element : list) {
        if (element.is_object()) chakras.push_back(std::make_shared<GlobalChackra>(element));
        else logIgnoredRecord("chakra that is no record", element);
    }
    return chakras;
}

void ResponseChakras::sortById(Player::ChakraList& chakras) {
    std::stable_sort(chakras.begin(), chakras.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
}

std::shared_ptr<IChakraList> ResponseChakras::currentChakraList() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    return resources ? resources->chakras() : nullptr;
}

}  // namespace zelvo
