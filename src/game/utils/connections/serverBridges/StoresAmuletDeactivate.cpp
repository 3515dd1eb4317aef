/*
 * Clears the worn amulet in both records that hold it, and only then has the store re-check its
 * marks, so that the check comes after the change.
 */
#include "utils/connections/serverBridges/StoresAmuletDeactivate.h"

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void StoresAmuletDeactivate::parseResponse(const Json& /*data*/) {
    // This record is cleared even when there is no current player.
    MainServerVars::user().amulet(nullptr);
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (const auto resources = player ? player->resources() : nullptr) resources->clearAmulet();
    if (auto* store = AmuletStoreController::amuletStore()) store->updateActivation();
}

}  // namespace zelvo
