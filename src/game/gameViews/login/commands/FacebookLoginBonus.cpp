/*
 * Opens the reward window for the current player's bonus and completes the step once that window
 * closes. `execute` either completes at once or leaves completion to the window's CLOSE event,
 * which leads to `closed`. The set of player ids is shared by all instances, so a new command
 * object still knows who has seen the bonus.
 */
#include "gameViews/login/commands/FacebookLoginBonus.h"

#include <set>

#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{FacebookLoginBonus::NAME, [] { return std::make_shared<FacebookLoginBonus>(); }};

std::set<std::int32_t>& shownTo() {
    static std::set<std::int32_t> players;
    return players;
}
}  // namespace

FacebookLoginBonus::FacebookLoginBonus(int delay) : Command(delay, NAME, true, {"bonus", "tournament"}) {}

void FacebookLoginBonus::forgetShown() { shownTo().clear(); }

void FacebookLoginBonus::execute() {
    const auto player = std::dynamic_pointer_cast<PlayerVO>(GameStorage::getInstance().playerStorage()->current());
    const std::int32_t bonus = player ? player->facebookBonus() : 0;
    // With no player the bonus is 0, and the short circuit keeps `player->id()` away from the null
    // pointer; past the check below the player is set. A bonus of 500 for id 7 opens the window
    // the first time, while a second run finds 7 in the set and completes.
    const auto popups = bonus > 0 && !shownTo().count(player->id()) ? GameMain::main()->popupWindows() : nullptr;
    if (!popups) {
        complete();
        return;
    }
    shownTo().insert(player->id());
    const auto popup = popups->createPopub(PopupWindowsController::LIKE_RECEIVED, platform::json::Json{{"count", bonus}});
    if (!popup) {
        complete();
        return;
    }
    popup_ = popup;
    std::weak_ptr<FacebookLoginBonus> weak = std::static_pointer_cast<FacebookLoginBonus>(shared_from_this());
    // The window may outlive the command, so the listener holds it weakly and does nothing once it
    // is gone or disposed.
    closeListener_ = popup->addEventListener(ProtoPopupController::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->closed();
    });
}

void FacebookLoginBonus::closed() {
    if (auto shown = popup_.lock(); shown && closeListener_) shown->removeEventListener(closeListener_);
    closeListener_ = 0;
    popup_.reset();
    complete();
}

// Detaches from the window without calling `complete`.
void FacebookLoginBonus::dispose() {
    if (auto shown = popup_.lock(); shown && closeListener_) shown->removeEventListener(closeListener_);
    closeListener_ = 0;
    popup_.reset();
    Command::dispose();
}

}  // namespace zelvo
