/*
 * Builds and tears down the widgets that friend popups share, and holds two actions on another
 * player. Each builder makes a widget, places it in the coordinates of the parent it is given,
 * adds it there and returns a shared pointer, which the popup keeps so that it can drop the widget
 * later. The actions draw nothing themselves: one asks a player for silver through the server and,
 * if he is offline, through Facebook as well, and the other opens a further popup on the game's
 * friend popup layer.
 */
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
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"

namespace zelvo {

std::shared_ptr<PlayerController> popupPlayerBlock(platform::display::DisplayObjectContainer& parent,
                                                   const std::shared_ptr<IPlayer>& player, bool inert) {
    if (!player) return nullptr;
    auto block = std::make_shared<PlayerController>();
    // Both switches come before initClass(), which builds the row from them: an untouchable
    // controller gets the short form. Turning off touches on the view further down comes too late
    // to change that form.
    if (inert) block->touchable(false);
    // An invitable friend's block: the popup has its own INVITE.
    block->hideInvite();
    block->initClass(player);
    if (const auto& v = block->view()) {
        // Built as a row (the whole name, the place badge), then deaf to touches.
        v->touchable(false);
        v->x(POPUP_PLAYER_X);
        v->y(POPUP_PLAYER_Y);
        parent.addChild(v);
    }
    // Returned even when the controller has no view, so a non-null result does not prove that
    // something was added to the parent.
    return block;
}

std::shared_ptr<BaseButton> popupButton(platform::display::DisplayObjectContainer& parent, const std::string& label,
                                        double y, std::function<void()> action) {
    auto made = std::make_shared<SmallButton>();
    made->label(label);
    made->width(SmallButton::FULL_WIDTH);
    made->x(POPUP_BUTTON_X);
    made->y(y);
    // The button holds the action for as long as it listens, so an action should capture its popup
    // weakly; a strong capture would make the popup and its button keep each other alive.
    made->addEventListener(BaseButton::TRIGGERED, std::move(action));
    parent.addChild(made);
    return made;
}

std::shared_ptr<platform::canvas::GpuTextField> popupText(platform::display::DisplayObjectContainer& parent,
                                                          const std::string& text, const TextStyle& style, double x,
                                                          double y, double width, double height) {
    auto field = std::make_shared<platform::canvas::GpuTextField>(width, height, text);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->touchable(false);
    field->x(x);
    field->y(y);
    parent.addChild(field);
    return field;
}

std::shared_ptr<platform::display::Sprite> popupSilverCoins(platform::display::DisplayObjectContainer& parent,
                                                            double x, double y) {
    constexpr double ICON_SIZE = 20, GAP = 4;
    auto line = std::make_shared<platform::display::Sprite>();
    line->x(x);
    line->y(y);
    line->touchable(false);
    // The label starts where the icon ends: at 20 + 4 = 24 with the coin, at 0 when the texture
    // gives no image.
    double textX = 0;
    if (auto coin = MainTextureUI::createImgByName(MainTextureUI::GAME_SILVER_ICON)) {
        coin->width(ICON_SIZE);
        coin->height(ICON_SIZE);
        line->addChild(coin);
        textX = ICON_SIZE + GAP;
    }
    // popupText() adds the label to the line, so its position is relative to the line and only the
    // line has to be added to the parent.
    auto label = popupText(*line, std::to_string(PlayChainPopupController::SEND_SILVER) + " silver coins",
                           InterfaceVars::FONT2, textX, 1, 160, 20);
    label->bold(true);
    parent.addChild(line);
    return line;
}

// Taken by value so that this call owns a reference: removal from the parent cannot free the
// widget before dispose() runs. A null widget is skipped, so popups may drop widgets they never
// built.
void dropPopupWidget(std::shared_ptr<platform::display::DisplayObject> widget) {
    if (!widget) return;
    widget->removeFromParent();
    widget->dispose();
}

void askSilverOf(const std::shared_ptr<IPlayer>& player) {
    if (!player) return;
    const int silver = PlayChainPopupController::SEND_SILVER;
    ServerRequest().newRequest(ServerRequest::ASK_SILVER,
                               platform::json::Json{{"to_user_id", player->id()}, {"silver", silver}});
    // The server command has gone out by now in either case. Without a Facebook connection an
    // offline player gets that command alone.
    if (!player->isOnline())
        if (auto* facebook = FacebookConnect::ofApplication()) facebook->askSilverOnWall(player, silver);
}

void openSendSilverTo(const std::shared_ptr<IPlayer>& player, double x, double y) {
    const auto main = GameMain::main();
    const auto layer = main ? main->friendsPopup() : nullptr;
    if (!layer || !player) return;
    // The player is passed twice: as the values the popup is initialised with, and through
    // userInfo() once it is open. Without a game screen, a layer or a player nothing opens.
    if (auto confirm = layer->createPopub(fFriendsPopup::SENT_SILVER_TO, x, y, player)) confirm->userInfo(player);
}

}  // namespace zelvo
