/*
 * Opens a named friend popup for the live silver handlers. It settles a point on the screen first,
 * then has the popup layer build the popup there, and last ties the popup to its player.
 */
#include "utils/connections/SocketBriges/SilverPopup.h"

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"

namespace zelvo {

namespace {

// Empty unless this very player is the chain's partner and the chain row exists.
std::optional<platform::display::Point> chainRowPoint(std::int32_t id) {
    const auto chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent();
    const auto partner = chain ? chain->opponent() : nullptr;
    const auto row = ChainController::chain();
    if (!partner || partner->id() != id || !row) return std::nullopt;
    return row->calculatePopupPoint();
}

}  // namespace

std::shared_ptr<ProtoSimplePopupController> openPlayerPopup(const std::string& name,
                                                            const std::shared_ptr<IPlayer>& player, bool asValues) {
    const auto screen = GameMain::main();
    const auto& panel = screen->stageFreands();
    const auto& popups = screen->friendsPopup();
    // Checked before any point is sought: the player's id, the panel's fallback point and the
    // popup layer are all used below.
    if (!player || !panel || !popups) return nullptr;
    auto point = screen->calculateUserPopupPoint(player->id());
    if (!point) point = chainRowPoint(player->id());
    if (!point) point = panel->popupFallbackPoint();
    // With values the player is there while the popup is built; without them he reaches it only
    // through userInfo below.
    auto popup = asValues ? popups->createPopub(name, point->x, point->y, player) : popups->createPopub(name, point->x, point->y);
    if (popup) popup->userInfo(player);
    return popup;
}

}  // namespace zelvo
