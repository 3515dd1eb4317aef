/*
 * Builds the invite row as a player row whose view carries one button that calls
 * MainInviteButton::shareInvitation, and which FriendsPositionPlugin places after the friends
 * because isOtherUser is true.
 */
#include "gameViews/StageFriendList/lists/InviteButton.h"

#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "gameViews/invite/MainInviteButton.h"
#include "ui/components/buttons/SmallPurpleButton.h"

namespace zelvo {

namespace {
constexpr double BUTTON_X = 40, BUTTON_Y = 8, BUTTON_WIDTH = 170, BUTTON_HEIGHT = 34;
}

void InviteButton::initClass(const std::shared_ptr<IPlayer>& player) {
    keepPlayer(player);
    // Must come before the last step, which adds the button to view_.
    createView();
    button_ = std::make_shared<SmallPurpleButton>();
    button_->label(LABEL);
    button_->width(BUTTON_WIDTH);
    button_->height(BUTTON_HEIGHT);
    button_->x(BUTTON_X);
    button_->y(BUTTON_Y);
    button_->addEventListener(BaseButton::TRIGGERED, [] { MainInviteButton::shareInvitation(); });
    view_->addChild(button_);
}

// Listener and button go before the base class takes the row down; before initClass there is no
// button and that step is skipped.
void InviteButton::dispose() {
    if (button_) button_->removeEventListeners(BaseButton::TRIGGERED);
    button_.reset();
    PlayerController::dispose();
}

}  // namespace zelvo
