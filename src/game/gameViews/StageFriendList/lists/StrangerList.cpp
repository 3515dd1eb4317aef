/*
 * Keeps the strangers' rows in step with their online state on top of FriendList, with
 * SimplePositionPlugin as the layout.
 */
#include "gameViews/StageFriendList/lists/StrangerList.h"

#include "gameViews/StageFriendList/lists/SimplePositionPlugin.h"
#include "storage/player/IPlayer.h"

namespace zelvo {

StrangerList::StrangerList() : FriendList(std::make_shared<SimplePositionPlugin>(), false) {}

void StrangerList::setOnlineStatus(const std::shared_ptr<IPlayer>& player) {
    if (!player || !isOnline(player->id())) return;
    createPlayer(player);
    reposition();
}

void StrangerList::setOfflineStatus(const std::shared_ptr<IPlayer>& player) {
    if (!player || !isExists(player->id())) return;
    // removePlayer does not lay the list out again, so the reposition after it closes the gap.
    removePlayer(player);
    reposition();
}

}  // namespace zelvo
