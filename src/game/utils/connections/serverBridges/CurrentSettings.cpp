/*
 * Reaches the current player's settings through the game storage, giving null when the storage or
 * the player is absent, so callers test one pointer.
 */
#include "utils/connections/serverBridges/CurrentSettings.h"

#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"

namespace zelvo {

std::shared_ptr<IPlayerSettings> currentSettings() {
    const auto& storage = GameStorage::getInstance().playerStorage();
    if (!storage || !storage->current()) return nullptr;
    return storage->current()->settings();
}

}  // namespace zelvo
