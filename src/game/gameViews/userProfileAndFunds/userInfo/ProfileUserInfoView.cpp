/*
 * Drops the view's own reference to the name field before the base class disposes the sprite.
 */
#include "gameViews/userProfileAndFunds/userInfo/ProfileUserInfoView.h"

namespace zelvo {

void ProfileUserInfoView::dispose() {
    tfName_.reset();
    GameSprite::dispose();
}

}  // namespace zelvo
