/*
 * Runs the round-ended window, from the tap that joins the tournament again to the window's
 * removal. The view's event starts the join through the model, and the model answers with either a
 * joined or an error event. Two flags carry the state between these steps: one covers the wait for
 * the answer, the other the time from success to removal, and `close` refuses while either is set.
 */
#include "gameViews/tournament/windows/CEndedRound.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "gameViews/tournament/windows/CTournamentLocked.h"
#include "gameViews/tournament/windows/MEndedRound.h"
#include "gameViews/tournament/windows/VEndedRound.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"

namespace zelvo {

namespace pj = platform::json;

std::shared_ptr<ProtoPopupView> CEndedRound::createView() { return std::make_shared<VEndedRound>(); }

std::shared_ptr<BaseWindowModel> CEndedRound::createModel() { return std::make_shared<MEndedRound>(); }

void CEndedRound::setupEvents() {
    BaseWindowController::setupEvents();
    // The listeners hold only a weak pointer, so they do not keep the controller alive and do
    // nothing once it is gone or disposed.
    auto weak = weakAs<CEndedRound>();
    if (mView)
        playListener_ = mView->addEventListener(VEndedRound::PLAY_NEW_ROUND, [weak] {
            if (const auto self = weak.lock(); self && !self->disposed()) self->onPlayNewRound();
        });
    if (mModel) {
        joinedListener_ = mModel->addEventListener(MEndedRound::HAS_JOIN_TOURNAMENT, [weak](platform::core::Event& e) {
            const auto self = weak.lock();
            const auto* record = e.dataAs<std::shared_ptr<TournamentVO>>();
            if (self && !self->disposed() && record) self->onJoined(*record);
        });
        errorListener_ = mModel->addEventListener(MEndedRound::ERROR_JOIN_TOURNAMENT, [weak](platform::core::Event& e) {
            const auto self = weak.lock();
            const auto* error = e.dataAs<pj::Json>();
            // An error event without a JSON payload is still passed on, as an empty value, because
            // `onJoinError` is what clears `joining_`; dropping it would leave the window unable
            // to close.
            if (self && !self->disposed()) self->onJoinError(error ? *error : pj::Json());
        });
    }
}

void CEndedRound::removeEvents() {
    if (mView && playListener_) mView->removeEventListener(playListener_);
    if (mModel && joinedListener_) mModel->removeEventListener(joinedListener_);
    if (mModel && errorListener_) mModel->removeEventListener(errorListener_);
    // Zero means no listener, so a repeated call removes nothing twice.
    playListener_ = joinedListener_ = errorListener_ = 0;
    BaseWindowController::removeEvents();
}

void CEndedRound::onPlayNewRound() {
    if (joining()) return;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto tournament = player ? player->current_tournament() : nullptr;
    const auto model = std::dynamic_pointer_cast<MEndedRound>(mModel);
    // Checked before `joining_` is set: returning after that would lock the window with no request
    // under way to unlock it.
    if (!tournament || !model) return;
    // Set before the request goes out, so an answer finds the flag already up and a second tap is
    // turned away.
    joining_ = true;
    if (const auto view = std::dynamic_pointer_cast<VEndedRound>(mView)) view->playNewRoundEnabled(false);
    model->JoinTournament(tournament->id(), pj::Json{{"round_time", tournament->round_time()}});
}

void CEndedRound::onJoined(const std::shared_ptr<TournamentVO>& record) {
    joining_ = false;
    // Takes over from `joining_`, so `joining()` stays true and the player still cannot close the
    // window during the delay.
    joined_ = true;
    if (const auto& loader = GameMain::main()->tournamentRoundLoader()) loader->show(record, true);
    auto weak = weakAs<CEndedRound>();
    // Kept in a member so that `dispose` can cancel the pending removal.
    removal_ = platform::core::TimeoutHandle(REMOVE_DELAY_MS, [weak] {
        const auto self = weak.lock();
        if (!self || self->disposed()) return;
        // `close` would refuse here because `joined_` is still set, so the window is removed
        // directly.
        self->removeFromManager();
    });
    GameMain::main()->UpdateTournamentSkin();
}

void CEndedRound::onJoinError(const pj::Json& error) {
    // Must be cleared before the `close` at the end, which would otherwise return without doing
    // anything.
    joining_ = false;
    // An answer of {"error": 402} opens the locked window and then closes this one; {"error": 500}
    // or a non-object only closes it.
    if (error.is_object() && pj::isSet(error, "error") && pj::readInt(error, "error", 0) == 402) {
        const auto view = std::dynamic_pointer_cast<VEndedRound>(mView);
        pj::Json locked = pj::Json::object();
        if (view) {
            locked["end_at"] = pj::readNumber(view->data(), "end_at", 0);
            locked["time_left"] = view->timeLeft();
        }
        if (const auto popups = GameMain::main()->popupWindows())
            popups->createPopub(PopupKind::of<CTournamentLocked>(), locked);
    }
    close();
}

void CEndedRound::close() {
    // While the re-join is awaited, and after it succeeded, the window only goes by itself.
    if (joining() || disposed()) return;
    BaseWindowController::close();
}

void CEndedRound::dispose() {
    removal_.cancel();
    BaseWindowController::dispose();
}

}  // namespace zelvo
