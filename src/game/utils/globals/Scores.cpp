#include "utils/globals/Scores.h"

#include "gameViews/GameMain.h"
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

Scores::Scores(const Json& object) { newValues(object); }

const platform::json::PropertyTable<Scores>& Scores::properties() {
    static const auto table = platform::json::PropertyTable<Scores>();
    return table;
}

void Scores::updateFriendsPlaces() {
    auto& storage = *GameStorage::getInstance().playerStorage();
    const auto& current = storage.current();
    if (!current) return;
    const std::int32_t points = current->scoreFriendsSortIndex();
    std::int32_t place = 1;
    for (const auto& friend_ : storage.getFilteredList({{"isFriend", true}, {"inGame", true}})) {
        if (friend_->id() != current->id() && friend_->scoreFriendsSortIndex() > points) ++place;
    }
    places_->by_friends_list(place);
    if (const auto main = GameMain::main(); main && main->topButtonPanel()) main->topButtonPanel()->updatePlaces();
}

}  // namespace zelvo
