/*
 * Links the two buttons of the tournament-ended window to the tournaments window. Both view events
 * lead to `openTournaments`, which differs only in the tab number it passes as "selected". This
 * window is not closed by either of them.
 */
#include "gameViews/tournament/windows/CEndedTournament.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "gameViews/tournament/windows/MEndedTournament.h"
#include "gameViews/tournament/windows/VEndedTournament.h"
#include "platform/json/Json.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CEndedTournament::createView() { return std::make_shared<VEndedTournament>(); }

std::shared_ptr<BaseWindowModel> CEndedTournament::createModel() { return std::make_shared<MEndedTournament>(); }

void CEndedTournament::setupEvents() {
    BaseWindowController::setupEvents();
    // Without a view both ids stay 0, which `removeEvents` takes as nothing to remove.
    if (!mView) return;
    auto weak = weakAs<CEndedTournament>();
    moreListener_ = mView->addEventListener(VEndedTournament::MORE_TOURNAMENTS, [weak] {
        // Tab 0 is the live list; the results button below passes 1 for the archive.
        if (const auto self = weak.lock(); self && !self->disposed()) self->openTournaments(0);
    });
    resultsListener_ = mView->addEventListener(VEndedTournament::SEE_RESULTS, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->openTournaments(1);
    });
}

void CEndedTournament::removeEvents() {
    if (mView && moreListener_) mView->removeEventListener(moreListener_);
    if (mView && resultsListener_) mView->removeEventListener(resultsListener_);
    // Clearing the ids keeps a second call from removing the same listeners again.
    moreListener_ = resultsListener_ = 0;
    BaseWindowController::removeEvents();
}

void CEndedTournament::openTournaments(int tab) {
    if (const auto popups = GameMain::main()->popupWindows())
        popups->createPopub(PopupKind::of<CTournamentWindow>(), platform::json::Json{{"selected", tab}});
}

}  // namespace zelvo
