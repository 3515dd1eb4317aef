/*
 * Moves through up to two waits, each ended by an event: `execute` may wait for the current
 * player, `decide` may open the window and wait for its close, and `closed` completes the step.
 * Both subscriptions are released in `stopListening`, which is also what dispose() relies on.
 * Callbacks hold the step weakly and do nothing once it is disposed.
 */
#include "core/game/welcome/commands/GiftCommand.h"

#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "storage/GameStorage.h"
#include "storage/gifts/IGiftList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{GiftCommand::NAME, [] { return std::make_shared<GiftCommand>(); }};
}  // namespace

GiftCommand::GiftCommand() : Command(0, NAME, true, {"fb_bonus", "bonus", "tournament"}) {}

void GiftCommand::execute() {
    const auto storage = GameStorage::getInstance().playerStorage();
    // Only an existing storage without a player is worth waiting for; with no storage, decide()
    // runs and completes the step.
    if (storage && !storage->current()) {
        std::weak_ptr<GiftCommand> weak = std::static_pointer_cast<GiftCommand>(shared_from_this());
        playerListener_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [weak] {
            auto self = weak.lock();
            if (!self || self->disposed()) return;
            // Detached before deciding, so a repeated event cannot open a second window.
            self->stopListening();
            self->decide();
        });
        return;
    }
    decide();
}

void GiftCommand::decide() {
    const auto storage = GameStorage::getInstance().playerStorage();
    const auto player = storage ? storage->current() : nullptr;
    const auto gifts = player ? player->gifts() : nullptr;
    const auto screen = GameMain::main();
    // A missing link anywhere passes null down to the check below. A gift count of 0, for example,
    // leaves `popups` and then `popup` null, and the step completes.
    const auto popups = gifts && gifts->count() > 0 && screen ? screen->popupWindows() : nullptr;
    const auto popup = popups ? popups->createPopub(PopupWindowsController::GIFT_RECEIVED) : nullptr;
    if (!popup) {
        complete();
        return;
    }
    popup_ = popup;
    std::weak_ptr<GiftCommand> weak = std::static_pointer_cast<GiftCommand>(shared_from_this());
    closeListener_ = popup->addEventListener(ProtoPopupController::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->closed();
    });
}

void GiftCommand::closed() {
    stopListening();
    complete();
}

// May be called repeatedly: ids are zeroed after removal. closed() calls it, and complete()
// reaches it again through dispose().
void GiftCommand::stopListening() {
    if (auto shown = popup_.lock(); shown && closeListener_) shown->removeEventListener(closeListener_);
    closeListener_ = 0;
    popup_.reset();
    if (playerListener_) {
        if (const auto storage = GameStorage::getInstance().playerStorage()) storage->removeEventListener(playerListener_);
    }
    playerListener_ = 0;
}

void GiftCommand::dispose() {
    stopListening();
    Command::dispose();
}

}  // namespace zelvo
