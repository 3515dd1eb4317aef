#include "gameViews/StageFriendList/Chain/FriendForWaiting.h"

#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"

namespace zelvo {

void FriendForWaiting::initClass(const std::shared_ptr<IPlayer>& player) {
    ChainBlock::initClass(player);
    // The countdown's end does nothing: the store's own answer timer ends the request.
    createWaiting(GameStorage::getInstance().chainStorage()->waitTime());
}

void FriendForWaiting::backClick(platform::display::TouchEvent& /*event*/) { createWaitePopup(); }

void FriendForWaiting::createWaitePopup() {
    // The waiting popup takes its player block and the block's count once it is registered.
    openBlockPopup(fFriendsPopup::WAIT_CHAIN);
}

}  // namespace zelvo
