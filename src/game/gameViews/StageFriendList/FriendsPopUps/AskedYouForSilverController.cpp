/*
 * Reuses the received-silver popup for a request, with its own line and button text and a button
 * that leads on to the send confirmation.
 */
#include "gameViews/StageFriendList/FriendsPopUps/AskedYouForSilverController.h"

#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"

namespace zelvo {

std::string AskedYouForSilverController::buttonLabel() const { return PlayChainPopupController::sendLabel(); }

void AskedYouForSilverController::buttonClick() {
    const auto asker = userInfo();
    // The position is read while this popup is still open; without an asker or a view it just
    // closes.
    if (asker && mView) openSendSilverTo(asker, mView->x(), mView->y());
    closeClick();
}

}  // namespace zelvo
