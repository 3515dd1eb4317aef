/*
 * Allows step 1 alone, and only for a current player with resources and at least MIN_ZELVO points:
 * 29 is refused, 30 passes.
 */
#include "gameViews/tutorial/conditions/TutorialChainCondition.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

bool TutorialChainCondition::isAllow(int step) const {
    if (step != 1) return false;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) return false;
    const auto resources = player->resources();
    return resources && resources->zelvo() >= MIN_ZELVO;
}

}  // namespace zelvo
