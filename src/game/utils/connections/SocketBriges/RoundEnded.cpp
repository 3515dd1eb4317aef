/*
 * Logs the event, writes the places it carries into the current tournament record, then stops the
 * round and hands it over.
 */
#include "utils/connections/SocketBriges/RoundEnded.h"

#include "gameViews/GameMain.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/connections/Log.h"

namespace zelvo {

namespace pj = platform::json;

void RoundEnded::parseResponse(const Json& payload) {
    Log::sendLogToServer(Log::SOCKET, {{"event", NAME}, {"response", payload}}, Log::TYPE_RESPONSE, 10);
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto record = player ? player->current_tournament() : nullptr;
    if (!record) return;
    // The event names no tournament: it is about the player's current one.
    if (pj::isSet(payload, "best_position")) record->best_position(pj::readNumber(payload, "best_position"));
    // A place that is not set keeps its earlier value in the record.
    if (pj::isSet(payload, "current_position")) record->current_position(pj::readInt(payload, "current_position"));
    // False means that no round was stopped here, so the screen is left alone.
    if (!record->forceStop()) return;
    // False when the round was handed over before, which keeps the skin from being disabled a
    // second time.
    if (record->handOverRound()) GameMain::main()->DisableTournamentSkin(true);
}

}  // namespace zelvo
