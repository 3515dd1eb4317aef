/*
 * Runs the tournaments window's side of a join. The model makes the request and reports the
 * outcome through two events: success shows the round loader and closes the window after a delay,
 * while a 402 refusal opens the locked window on top. Whether a join is under way is asked of the
 * model, and `close` refuses for as long as it is.
 */
#include "gameViews/tournament/windows/CTournamentWindow.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "gameViews/tournament/windows/CTournamentLocked.h"
#include "gameViews/tournament/windows/MTournamentWindow.h"
#include "gameViews/tournament/windows/VTournamentWindow.h"
#include "storage/tournament/TournamentVO.h"

namespace zelvo {

namespace pj = platform::json;

std::shared_ptr<ProtoPopupView> CTournamentWindow::createView() { return std::make_shared<VTournamentWindow>(); }

std::shared_ptr<BaseWindowModel> CTournamentWindow::createModel() { return std::make_shared<MTournamentWindow>(); }

bool CTournamentWindow::joining() const {
    const auto model = std::dynamic_pointer_cast<MTournamentWindow>(mModel);
    // With no model, or one of another type, nothing can be awaited, so the window may close.
    return model && model->joining();
}

void CTournamentWindow::setupEvents() {
    BaseWindowController::setupEvents();
    if (!mModel) return;
    auto weak = weakAs<CTournamentWindow>();
    joinedListener_ = mModel->addEventListener(MTournamentWindow::HAS_JOIN_TOURNAMENT, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        const auto* record = e.dataAs<std::shared_ptr<TournamentVO>>();
        // The record is handed on only if the event really carries a tournament pointer, since
        // `onJoined` passes it straight to the loader.
        if (self && !self->disposed() && record) self->onJoined(*record);
    });
    errorListener_ = mModel->addEventListener(MTournamentWindow::ERROR_JOIN_TOURNAMENT, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        const auto* error = e.dataAs<pj::Json>();
        // A missing payload becomes an empty JSON value, which `onJoinError` ignores.
        if (self && !self->disposed()) self->onJoinError(error ? *error : pj::Json());
    });
}

void CTournamentWindow::removeEvents() {
    if (mModel && joinedListener_) mModel->removeEventListener(joinedListener_);
    if (mModel && errorListener_) mModel->removeEventListener(errorListener_);
    joinedListener_ = errorListener_ = 0;
    BaseWindowController::removeEvents();
}

void CTournamentWindow::onJoined(const std::shared_ptr<TournamentVO>& record) {
    joined_ = true;
    if (const auto& loader = GameMain::main()->tournamentRoundLoader()) loader->show(record);
    auto weak = weakAs<CTournamentWindow>();
    // Held in a member so that `dispose` can cancel it; the weak pointer covers a controller that
    // is already gone.
    removal_ = platform::core::TimeoutHandle(REMOVE_DELAY_MS, [weak] {
        const auto self = weak.lock();
        // The base `close` is named explicitly, which skips the `joining` check of the override.
        if (self && !self->disposed()) self->BaseWindowController::close();
    });
}

void CTournamentWindow::onJoinError(const pj::Json& error) {
    // Only a 402 goes further; any other failure returns here and leaves the window open.
    if (!error.is_object() || !pj::isSet(error, "error") || pj::readInt(error, "error", 0) != 402) return;
    const auto model = std::dynamic_pointer_cast<MTournamentWindow>(mModel);
    // The times come from the tournament the model last tried to join, because the error itself is
    // read only for its code. Without a model both are 0.
    const pj::Json refused = model ? model->lastJoined() : pj::Json::object();
    pj::Json locked = pj::Json::object();
    locked["end_at"] = pj::readNumber(refused, "end_at", 0);
    locked["time_left"] = pj::readNumber(refused, "time_left", 0);
    if (const auto popups = GameMain::main()->popupWindows()) popups->createPopub(PopupKind::of<CTournamentLocked>(), locked);
}

void CTournamentWindow::close() {
    // A join awaited ends by its answer or its time-out, never by a close.
    if (joining() || disposed()) return;
    BaseWindowController::close();
}

void CTournamentWindow::dispose() {
    // Cancelled before the base tears down, so the delayed close cannot fire on a disposed window.
    removal_.cancel();
    BaseWindowController::dispose();
}

}  // namespace zelvo
