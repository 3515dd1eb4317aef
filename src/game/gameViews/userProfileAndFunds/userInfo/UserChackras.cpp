/*
 * Keeps a strip of chakra icons in step with the stored player's list. Each update walks the list,
 * adds the icons whose ids are not on the strip yet and then lays out the whole strip again.
 * icons_ holds them in the order they were added, and that order alone decides their places.
 */
#include "gameViews/userProfileAndFunds/userInfo/UserChackras.h"

#include <algorithm>

#include "gameViews/userProfileAndFunds/userInfo/UserChackra.h"
#include "storage/GameStorage.h"
#include "storage/chakra/ChakraVO.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

void UserChackras::updateChackras() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    const auto chakras = resources ? resources->chakras() : nullptr;
    // Without a player, resources or a list the strip stays as it is; icons already shown are not
    // cleared.
    if (!chakras) return;
    for (const auto& chakra : chakras->list(true)) {
        if (!chakra) continue;
        // Icons added earlier in this same pass are checked too, so an id that occurs twice in the
        // list still gets one icon.
        const bool shown = std::any_of(icons_.begin(), icons_.end(),
                                       [&](const auto& icon) { return icon->id() == chakra->id(); });
        if (shown) continue;
        auto icon = std::make_shared<UserChackra>();
        icon->initClass(chakra);
        addChild(icon);
        icons_.push_back(icon);
    }
    chackrasReposition();
}

// Fills row by row from the index: icon 7 stands at (112, 0), icon 8 starts the second row at (0,
// 16) and icon 9 stands at (16, 16). The row relies on whole-number division, so the cast must
// come after it.
void UserChackras::chackrasReposition() {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->x(PITCH * static_cast<double>(i % PER_ROW));
        icons_[i]->y(PITCH * static_cast<double>(i / PER_ROW));
    }
}

}  // namespace zelvo
