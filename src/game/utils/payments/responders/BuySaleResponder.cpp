/*
 * Applies a sale package on the client by branching on the entity name of its first item.
 */
#include "utils/payments/responders/BuySaleResponder.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "storage/GameStorage.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/StorePackage.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void BuySaleResponder::grant(const StorePackage& package) {
    const auto item = firstItem(package);
    if (item->entity_name() == "silver") {
        addSilver(item->count());
        countSilverUp();
    } else if (item->entity_name() == "free-spin") {
        // The count goes to the user globals and to the current player's game. A missing player or
        // game leaves out only the second write, and the buttons are refreshed after both.
        MainServerVars::user().freeSpins(item->count());
        const auto& player = GameStorage::getInstance().playerStorage()->current();
        if (const auto game = player ? player->game() : nullptr) game->free_spins(item->count());
        updateSpinsInButtons();
    }
}

const PopupKind& BuySaleResponder::popupKind() const { return PopupWindowsController::BUY_CONGRATULATION; }

}  // namespace zelvo
