/*
 * Listens to the current tournament record and passes its round end to the main screen. `init` may
 * be called again, as it first drops the earlier listener.
 */
#include "gameViews/tournament/TournamentController.h"

#include "gameViews/GameMain.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

TournamentController::~TournamentController() { stopListening(); }

void TournamentController::init() {
    // Must come before `tournament_` is replaced, since the listener is removed through the old
    // record.
    stopListening();
    tournament_ = TournamentUtils::getInstance().CurrentTournament();
    if (!tournament_) return;
    std::weak_ptr<TournamentVO> weak = tournament_;
    roundEnded_ = tournament_->addEventListener(TournamentVO::ROUND_ENDED, [weak] {
        const auto record = weak.lock();
        // `handOverRound` returning false means there is nothing to hand over, so the screen is
        // left alone.
        if (!record || !record->handOverRound()) return;
        if (auto screen = GameMain::main()) screen->DisableTournamentSkin(true);
    });
}

void TournamentController::stopListening() {
    if (tournament_ && roundEnded_) tournament_->removeEventListener(roundEnded_);
    roundEnded_ = 0;
}

void TournamentController::dispose(bool isDisconnect) {
    stopListening();
    // Without disconnection only this reference goes; the record stays connected and remains the
    // player's current tournament.
    if (!isDisconnect) {
        tournament_.reset();
        return;
    }
    if (tournament_) tournament_->disconnect();
    tournament_.reset();
    if (const auto& player = GameStorage::getInstance().playerStorage()->current()) player->current_tournament(nullptr);
}

}  // namespace zelvo
