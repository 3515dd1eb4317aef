#include "gameViews/tournament/TournamentController.h"

#include "gameViews/GameMain.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

TournamentController::~TournamentController() {
    if (tournament_ && roundEnded_) tournament_->removeEventListener(roundEnded_);
}

void TournamentController::init() {
    tournament_ = TournamentUtils::getInstance().CurrentTournament();
    if (!tournament_) return;
    roundEnded_ = tournament_->addEventListener(TournamentVO::ROUND_ENDED, [] {
        if (auto screen = GameMain::main()) screen->DisableTournamentSkin(true);
    });
}

void TournamentController::dispose(bool disconnect) {
    if (tournament_ && roundEnded_) tournament_->removeEventListener(roundEnded_);
    roundEnded_ = 0;
    tournament_.reset();
    if (!disconnect) return;
    if (const auto& player = GameStorage::getInstance().playerStorage()->current()) player->current_tournament(nullptr);
}

}  // namespace zelvo
