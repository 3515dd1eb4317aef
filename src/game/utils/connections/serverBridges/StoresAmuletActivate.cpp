/*
 * Applies a switched-on amulet to the player's resources and then refreshes the views that show
 * it. The timer line is rebuilt only after the lives have changed, and the store is told last.
 */
#include "utils/connections/serverBridges/StoresAmuletActivate.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

void StoresAmuletActivate::parseResponse(const Json& data) {
    // Kept before the player is looked up, so `amulet()` has the record even without a current
    // player.
    amulet_ = makeParsed<AmuletVO>(data);
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    if (resources) {
        if (amulet_->type() == AmuletVO::TYPE_SPECIAL) {
            const auto special = resources->special_amulets();
            // The new amulet itself is not added when others are held: with two held and a
            // `timer_seconds` of 3600, both get 3600.
            if (special && !special->list().empty()) {
                // A copy: a life that ends at once would take its amulet out of the list.
                const auto held = special->list();
                for (const auto& amulet : held) amulet->addTime(amulet_->timer_seconds());
            } else if (special) {
                special->addAmuletVO(amulet_);
            }
            GameMain::main()->userProfile()->createAmuletTimer();
        }
        resources->UpdateAvailableTalismans(IPlayerResources::Talismans{}, AvailableTalisman{amulet_->id(), ""});
    }
    if (auto* store = AmuletStoreController::amuletStore()) store->updateActivation();
}

}  // namespace zelvo
