/*
 * Reads the players who are both in the game and friends from the player storage and writes them
 * as list records; without a storage the result is empty.
 */
#include "gameViews/PopupWindows/gift/lists/InGamePlayersList.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

IBaseList::Records InGamePlayersList::friendsInGame() {
    Records records;
    const auto& storage = GameStorage::getInstance().playerStorage();
    if (!storage) return records;
    for (const auto& player : storage->getFilteredList({{"inGame", true}, {"isFriend", true}})) {
        if (!player) continue;
        // FriendItemRender::parseData reads these keys and stores `id` as the row's `user_id`.
        records.push_back(platform::json::Json{{"id", player->id()},
                                               {"name", player->name()},
                                               {"avatar", player->avatar()},
                                               {"facebook_id", player->facebook_id()}});
    }
    return records;
}

}  // namespace zelvo
