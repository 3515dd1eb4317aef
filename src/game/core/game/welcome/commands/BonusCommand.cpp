/*
 * Registers the step's maker during static initialisation, then runs in two halves: `execute`
 * opens a window and subscribes to its close, and `closed` detaches and completes. Each path that
 * opens no window completes at once, because the chain moves on only when this step completes.
 */
#include "core/game/welcome/commands/BonusCommand.h"

#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "utils/globals/BonusVO.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{BonusCommand::NAME, [] { return std::make_shared<BonusCommand>(); }};
}  // namespace

BonusCommand::BonusCommand() : Command(0, NAME, true, {"tournament"}) {}

void BonusCommand::execute() {
    const auto& bonus = MainServerVars::start_bonus();
    // The main screen is asked for only when there is a bonus.
    const auto popups = bonus ? GameMain::main()->popupWindows() : nullptr;
    if (!popups) {
        complete();
        return;
    }
    // "welcome" opens the welcome window; "daily" (the login gave a bonus without a kind that
    // name) the daily one.
    const auto& kind = bonus->name_bonus() == "welcome" ? PopupWindowsController::WELCOME_BONUS
                                                         : PopupWindowsController::DAILY_BONUS;
    const auto popup = popups->createPopub(kind);
    if (!popup) {
        complete();
        return;
    }
    popup_ = popup;
    // shared_from_this() needs the step to be owned by a shared_ptr, as the maker provides. The
    // weak capture keeps the window from prolonging the step's life.
    std::weak_ptr<BonusCommand> weak = std::static_pointer_cast<BonusCommand>(shared_from_this());
    closeListener_ = popup->addEventListener(ProtoPopupController::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->closed();
    });
}

void BonusCommand::closed() {
    if (auto shown = popup_.lock(); shown && closeListener_) shown->removeEventListener(closeListener_);
    // A zero id means no subscription, so the dispose() that complete() triggers has nothing left
    // to detach.
    closeListener_ = 0;
    popup_.reset();
    complete();
}

void BonusCommand::dispose() {
    if (auto shown = popup_.lock(); shown && closeListener_) shown->removeEventListener(closeListener_);
    closeListener_ = 0;
    popup_.reset();
    Command::dispose();
}

}  // namespace zelvo
