#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "storage/player/IPlayer.h"
#include "ui/components/buttons/SmallButton.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/connections/ServerRequest.h"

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
    return block;
}

std::shared_ptr<BaseButton> popupButton(platform::display::DisplayObjectContainer& parent, const std::string& label,
                                        double y, std::function<void()> action) {
    auto made = std::make_shared<SmallButton>();
    made->label(label);
    made->width(SmallButton::FULL_WIDTH);
    made->x(POPUP_BUTTON_X);
    made->y(y);
    made->addEventListener(BaseButton::TRIGGERED, std::move(action));
    parent.addChild(made);
    return made;
}

void askSilverOf(const std::shared_ptr<IPlayer>& player) {
    if (!player) return;
    const int silver = PlayChainPopupController::SEND_SILVER;
    ServerRequest().newRequest(ServerRequest::ASK_SILVER,
                               platform::json::Json{{"to_user_id", player->id()}, {"silver", silver}});
    if (!player->isOnline())
        if (auto* facebook = FacebookConnect::ofApplication()) facebook->askSilverOnWall(player, silver);
}

void openSendSilverTo(const std::shared_ptr<IPlayer>& player, double x, double y) {
    const auto main = GameMain::main();
    const auto layer = main ? main->friendsPopup() : nullptr;
    if (!layer || !player) return;
    if (auto confirm = layer->createPopub(fFriendsPopup::SENT_SILVER_TO, x, y, player)) confirm->userInfo(player);
}

}  // namespace zelvo
