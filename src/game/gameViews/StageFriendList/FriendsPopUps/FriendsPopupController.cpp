#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"

namespace zelvo {

FriendsPopupController::FriendsPopupController() : view_(std::make_shared<platform::display::Sprite>()) {}

void FriendsPopupController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
