#include "gameViews/StageFriendList/Chain/FriendForWaiting.h"

#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/StageFriendList/FriendsPopUps/WaitChain.h"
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
    const auto popup = std::dynamic_pointer_cast<WaitChain>(openBlockPopup(fFriendsPopup::WAIT_CHAIN));
    if (!popup) return;
    popup->createUserInfo();
    popup->createTimer(timer_ ? timer_->time() : 0);
}

}  // namespace zelvo
