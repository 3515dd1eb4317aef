/*
 * Closes a tournament in a fixed order: clear the stored places, cut off the player's round if it
 * belongs to this tournament, then open one result window at most. The place decides which window
 * opens, and the last place read stays in the handler.
 */
#include "utils/connections/SocketBriges/TournamentEnd.h"

#include "gameViews/GameMain.h"
#include "gameViews/tournament/TournamentResults.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/connections/Log.h"

namespace zelvo {

namespace pj = platform::json;
namespace results = TournamentResults;

void TournamentEnd::parseResponse(const Json& payload) {
    Log::sendLogToServer(Log::SOCKET, {{"event", NAME}, {"response", payload}}, Log::TYPE_RESPONSE, 10);
    place_ = pj::readInt(payload, "place", 0);

    const auto& storage = GameStorage::getInstance().playerStorage();
    // Runs for every end event, also when the tournament that ended is not the player's own.
    for (const auto& other : storage->getList()) other->tournamentPlace(0);

    const Json tournament = results::recordOf(payload, "tournament");
    const auto& player = storage->current();
    if (const auto record = player ? player->current_tournament() : nullptr) {
        // Only the end of the player's own tournament (or of one not named) cuts his round off.
        const bool named = pj::isSet(tournament, "tournament_id");
        // With record id 7, an event naming 7 or naming none counts as ours; one naming 8 does
        // not.
        const bool ours = !named || pj::readInt(tournament, "tournament_id") == record->id();
        // The order matters: forceStop is not even called for another tournament, so its round
        // keeps running. The hand-over's result is not needed, since the skin is disabled either
        // way.
        if (ours && record->forceStop(true)) {
            record->handOverRound();
            GameMain::main()->DisableTournamentSkin(false);
        }
    }

    const Json top3 = results::listOf(tournament, "top_3");
    const auto [own, ownNumber] = results::ownRow(top3);
    std::int32_t place = place_;
    // With place 0 and the player in row 2 of the top three, the place becomes 2. The field place_
    // keeps the 0 that was read.
    if (place <= 0) {
        if (ownNumber == 0) return;
        place = ownNumber;
    }
    // Place 5 opens the ended window with the winnings from the payload itself; place 2 goes on to
    // the congratulations, whose winnings come from the player's own row.
    if (place > 3) {
        results::openEnded({{"position", place},
                            {"end_at", pj::readNumber(tournament, "end_at", 0)},
                            {"zelvo", pj::readNumber(payload, "zelvo", 0)},
                            {"silver", pj::readNumber(payload, "silver_win", 0)}});
        return;
    }
    const Json* shareObject = pj::find(tournament, "share_object");
    const Json share = results::sharePost(shareObject ? *shareObject : Json(), place);
    results::openCongratulations({{"top_3", top3},
                                  {"position", place},
                                  {"tournament_id", pj::readInt(tournament, "tournament_id", 0)},
                                  {"zelvo", pj::readNumber(own, "zelvo_win", 0)},
                                  {"silver", pj::readNumber(own, "silver_win", 0)},
                                  {"sharing_data", share}});
}

}  // namespace zelvo
