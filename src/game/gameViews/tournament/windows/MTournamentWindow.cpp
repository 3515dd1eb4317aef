/*
 * Sends the window's list requests and its join, and reports each outcome as an event. Both lists
 * go through sendList, which numbers every request and lets through only the answer whose number
 * is still in `awaited_`. Joins keep apart from that numbering: `joining_` alone guards them, so
 * changing lists does not drop a join's answer.
 */
#include "gameViews/tournament/windows/MTournamentWindow.h"

#include "core/server/IServerRequest.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/tournament/TournamentJoin.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo {

namespace pj = platform::json;

// Numbers start at 1, leaving 0 to mean that nothing is awaited. If the live list went out as 1
// and the archive as 2, the answer to 1 finds 2 in `awaited_` and is dropped. `event` is kept as a
// bare pointer until the answer, so it must be a lasting constant.
void MTournamentWindow::sendList(const RequestPreset& preset, const pj::Json& params, const char* event) {
    const std::uint64_t ticket = ++lastRequest_;
    awaited_ = ticket;
    auto request = ServerFactory::getInstance().createByPreset(preset);
    std::weak_ptr<MTournamentWindow> weak = weakSelf(*this);
    const auto fail = [weak, ticket](const pj::Json& failure) {
        const auto self = weak.lock();
        if (!self || self->awaited_ != ticket) return;
        // Cleared before the event goes out, so a listener may send a new request at once without
        // its number being wiped afterwards.
        self->awaited_ = 0;
        self->dispatchEventWith(RECEIVED_ERROR, false, failure);
    };
    if (!request) {
        // Here the failure event goes out before sendList returns.
        fail(pj::Json{{"error", 0}, {"message", "no request"}});
        return;
    }
    for (const auto& [key, value] : params.items()) request->addParam(key, value);
    request->setOnSuccess([weak, ticket, event](const ResponseEnvelope& answer) {
        const auto self = weak.lock();
        if (!self || self->awaited_ != ticket) return;
        self->awaited_ = 0;
        self->dispatchEventWith(event, false, answer.record());
    });
    request->setOnFail(fail);
    request->start();
}

void MTournamentWindow::GetLiveTournaments() { sendList(PresetEnums::TOURNAMENTS, pj::Json::object(), RECEIVED_LIVE_TOURNAMENTS); }

void MTournamentWindow::GetArchiveTournaments(bool isOnlyMy, std::int32_t currentPage) {
    sendList(PresetEnums::TOURNAMENTS_ARCHIVE, pj::Json{{"my", isOnlyMy ? 1 : 0}, {"page", currentPage}},
             RECEIVED_ARCHIVE_TOURNAMENTS);
}

void MTournamentWindow::JoinTournament(std::int32_t id, const pj::Json& tournament) {
    // Each item turns off only its own button: without this a second item could join too, pay
    // again and leave a replaced record connected.
    if (joining_) {
        DebugTrace::write("tournaments window: a join is awaited; the join of " + std::to_string(id) + " is dropped");
        return;
    }
    joining_ = true;
    lastJoined_ = tournament.is_object() ? tournament : pj::Json::object();
    const double roundTime = tournament.is_object() ? pj::readNumber(tournament, "round_time", 0) : 0;
    std::weak_ptr<MTournamentWindow> weak = weakSelf(*this);
    TournamentJoin::start(
        id, roundTime, weak,
        [weak](const std::shared_ptr<TournamentVO>& record) {
            const auto self = weak.lock();
            if (!self) return;
            // Lowered before the event, so a listener already sees the join as over and may ask
            // for another.
            self->joining_ = false;
            self->dispatchEventWith(HAS_JOIN_TOURNAMENT, false, record);
        },
        [weak](const pj::Json& error) {
            const auto self = weak.lock();
            if (!self) return;
            self->joining_ = false;
            self->dispatchEventWith(ERROR_JOIN_TOURNAMENT, false, error);
        });
}

void MTournamentWindow::dispose() {
    awaited_ = 0;
    BaseWindowModel::dispose();
}

}  // namespace zelvo
