/*
 * Works as a chain of stages: `execute` makes sure there is a current player, `proceed` handles
 * the round record and then any missed results, `showDeferred` opens the results window, and
 * `resultsClosed` settles the balances and completes. The amounts to give back travel from
 * `showDeferred` to `resultsClosed` through the close listener. Each wait has its own listener id,
 * zero when not subscribed, which the callbacks and dispose() both reset.
 */
#include "core/game/welcome/commands/Tournament.h"

#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/tournament/TournamentResults.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "platform/json/Numbers.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;
namespace results = TournamentResults;

namespace {
const WelcomeSteps::Definition step{Tournament::NAME, [] { return std::make_shared<Tournament>(); }};

// The null written by resultsClosed() is not an object, so results already handled count as none.
bool hasResults(const IPlayer& player) { return player.deferred_tournament_popup().is_object(); }
}  // namespace

// An empty `after` list makes SerialCommand::add put this step at the front, whatever is already
// listed.
Tournament::Tournament() : Command(0, NAME, true, {}) {}

std::weak_ptr<Tournament> Tournament::weakSelf() { return std::static_pointer_cast<Tournament>(shared_from_this()); }

void Tournament::execute() {
    const auto storage = GameStorage::getInstance().playerStorage();
    if (storage->current()) {
        proceed();
        return;
    }
    // Held weakly, so waiting for the player does not keep the storage alive.
    storage_ = storage;
    auto weak = weakSelf();
    playerInit_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto storage = self->storage_.lock()) storage->removeEventListener(self->playerInit_);
        // Zeroed before going on, so the dispose() inside complete() does not remove the listener
        // again.
        self->playerInit_ = 0;
        self->proceed();
    });
}

void Tournament::proceed() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) {
        complete();
        return;
    }
    if (const auto record = player->current_tournament()) {
        // More than 0 means the round still runs; 0 or less takes the stop path. Both continue to
        // the check for missed results, and a missing loader only skips the overlay.
        if (record->left_time_round() > 0) {
            if (const auto& loader = GameMain::main()->tournamentRoundLoader()) loader->show(record);
        } else {
            TournamentUtils::getInstance().manualStopTournamentAfterRestore();
        }
    }
    // Missed results are shown also beside a record: the login parse has taken their winnings
    // off the balances, and only their window gives them back.
    if (hasResults(*player)) {
        showDeferred();
        return;
    }
    complete();
}

void Tournament::showDeferred() {
    // A copy, so the values stay readable whatever happens to the player's record while the window
    // is being opened.
    const Json deferred = GameStorage::getInstance().playerStorage()->current()->deferred_tournament_popup();
    const auto place = pj::clampInt32(pj::readNumber(deferred, "best_position", 0));
    const double zelvoWin = pj::readNumber(deferred, "zelvo_win", 0);
    const double silverWin = pj::readNumber(deferred, "silver_win", 0);
    const double endAt = pj::readNumber(deferred, "end_at", 0);
    std::shared_ptr<ProtoPopupController> popup;
    double zelvoBack = 0;
    double silverBack = 0;
    // Place 3 still gets the congratulations; place 4 gets the ended window.
    if (place > 3) {
        popup = results::openEnded({{"position", place},
                                    {"zelvo", pj::readNumber(deferred, "tournament_zelvo", 0)},
                                    {"end_at", endAt}});
        // This window credits nothing: what the login took off comes back when it closes.
        zelvoBack = zelvoWin > 0 ? zelvoWin : 0;
        silverBack = silverWin > 0 ? silverWin : 0;
    } else {
        const Json* shareObject = pj::find(deferred, "share_object");
        popup = results::openCongratulations({{"top_3", results::listOf(deferred, "top_3")},
                                              {"position", place},
                                              {"end_at", endAt},
                                              {"tournament_id", pj::readInt(deferred, "tournament_id", 0)},
                                              {"sharing_data", results::sharePost(shareObject ? *shareObject : Json(), place)},
                                              {"zelvo", zelvoWin},
                                              {"silver", silverWin}});
    }
    // With no window there is no close event to wait for, so the closing work runs now and the
    // chain is not held up.
    if (!popup) {
        resultsClosed(zelvoBack, silverBack);
        return;
    }
    popup_ = popup;
    auto weak = weakSelf();
    // The amounts are captured by value, since the local copy of the results is gone by the time
    // the window closes.
    popupClose_ = popup->addEventListener(ProtoPopupController::CLOSE, [weak, zelvoBack, silverBack] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto shown = self->popup_.lock()) shown->removeEventListener(self->popupClose_);
        self->popupClose_ = 0;
        self->popup_.reset();
        self->resultsClosed(zelvoBack, silverBack);
    });
}

void Tournament::resultsClosed(double zelvoBack, double silverBack) {
    if (const auto& player = GameStorage::getInstance().playerStorage()->current()) {
        player->deferred_tournament_popup(nullptr);
        // After the congratulations both amounts are 0, so this block is skipped and the winnings
        // are not credited twice.
        if (const auto resources = player->resources(); resources && (zelvoBack > 0 || silverBack > 0)) {
            // Added as doubles before the clamp, so the sum itself cannot overflow an int.
            resources->zelvo(pj::clampInt32(static_cast<double>(resources->zelvo()) + zelvoBack));
            resources->silver(pj::clampInt32(static_cast<double>(resources->silver()) + silverBack));
            // The model is told only after both balances are written.
            if (const auto& model = GameMain::main()->model()) {
                model->changeZelvo();
                model->changeSilver();
            }
        }
    }
    // Reached with or without a player, so the chain always gets its completion.
    complete();
}

// Covers either wait: for the player or for the window. When complete() calls it after a callback,
// the ids are already 0 and only the base cleanup remains.
void Tournament::dispose() {
    if (const auto storage = storage_.lock(); storage && playerInit_) storage->removeEventListener(playerInit_);
    playerInit_ = 0;
    if (const auto shown = popup_.lock(); shown && popupClose_) shown->removeEventListener(popupClose_);
    popupClose_ = 0;
    Command::dispose();
}

}  // namespace zelvo
