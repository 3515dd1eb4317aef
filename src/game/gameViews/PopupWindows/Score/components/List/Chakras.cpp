/*
 * Turns a row's chakra list into a strip of icons: initClass stores the list, and updateChackras
 * makes the missing icons, places them and flattens the result.
 */
#include "gameViews/PopupWindows/Score/components/List/Chakras.h"

#include <algorithm>

#include "gameViews/PopupWindows/Score/components/List/Chackra.h"
#include "utils/globals/GlobalChackra.h"

namespace zelvo::scorelist {

void Chakras::initClass(const std::optional<UserScoreInfo::ChakraList>& list) {
    list_ = list.value_or(UserScoreInfo::ChakraList{});
    updateChackras();
}

void Chakras::updateChackras() {
    // The batch is opened before children are added and closed again only after every icon has its
    // place.
    unflatten();
    for (const auto& chakra : list_) {
        if (!chakra) continue;
        const auto id = chakra->id();
        const bool shown = std::any_of(icons_.begin(), icons_.end(), [id](const auto& icon) { return icon->id() == id; });
        // Ids already in the strip are skipped, so a repeated call adds only new chakras.
        if (shown) continue;
        auto icon = std::make_shared<Chackra>();
        icon->initClass(chakra);
        icons_.push_back(icon);
        addChild(icon);
    }
    chackrasReposition();
    touchable(false);
    flatten();
}

void Chakras::chackrasReposition() {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // The icons are 15 px wide, so a pitch of 16 leaves a 1 px gap; the fourth icon stands at
        // x 48.
        icons_[i]->x(PITCH * static_cast<double>(i));
        icons_[i]->y(0);
    }
}

void Chakras::dispose() {
    icons_.clear();
    list_.clear();
    Sprite::dispose();
}

}  // namespace zelvo::scorelist
