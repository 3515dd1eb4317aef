/*
 * Builds a player's row for a friend popup, puts its view at the fixed place in the parent and
 * hands the controller to the caller.
 */
#include "gameViews/StageFriendList/FriendsPopUps/PopupPlayerBlock.h"

#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"

namespace zelvo {

std::shared_ptr<PlayerController> popupPlayerBlock(platform::display::DisplayObjectContainer& parent,
                                                   const std::shared_ptr<IPlayer>& player) {
    if (!player) return nullptr;
    auto block = std::make_shared<PlayerController>();
    block->touchable(false);
    block->initClass(player);
    if (const auto& v = block->view()) {
        v->x(POPUP_PLAYER_X);
        v->y(POPUP_PLAYER_Y);
        parent.addChild(v);
    }
    // The parent receives just the view, so the caller has to keep this controller and dispose it
    // with the popup.
    return block;
}

}  // namespace zelvo
