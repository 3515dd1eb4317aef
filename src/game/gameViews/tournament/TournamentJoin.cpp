/*
 * Sends the join request and applies its answer to the player. `start` raises the overlay and
 * routes the outcome, while `accept` alone changes the silver and the current tournament. On
 * success the overlay is left up for the `joined` side; the other outcomes lower it.
 */
#include "gameViews/tournament/TournamentJoin.h"

#include <string>

#include "core/server/IServerRequest.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/GameMain.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/ObjectUtils.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo::TournamentJoin {

namespace pj = platform::json;

namespace {

// The loader may be absent, in which case there is no overlay to lower.
void lowerOverlay() {
    if (const auto& loader = GameMain::main()->tournamentRoundLoader()) loader->SetAlphaWithoutLoading(0);
}

}  // namespace

void start(std::int32_t id, double round_time, std::weak_ptr<const void> owner, Joined joined, Failed failed) {
    if (const auto& loader = GameMain::main()->tournamentRoundLoader()) loader->SetAlphaWithoutLoading(1, round_time);
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::TOURNAMENTS_JOIN);
    // No request means no callback would ever come, so the overlay is lowered and the failure
    // reported here.
    if (!request) {
        lowerOverlay();
        if (failed) failed(Json{{"error", 0}, {"message", "no request"}});
        return;
    }
    request->addParam("tournament_id", id);
    request->setOnSuccess([owner, joined, failed](const ResponseEnvelope& answer) {
        // Tested before `accept`, so an answer for a vanished owner changes neither silver nor the
        // current tournament.
        if (owner.expired()) {
            lowerOverlay();
            return;
        }
        if (auto record = accept(answer)) {
            if (joined) joined(record);
            return;
        }
        lowerOverlay();
        if (failed) failed(answer.record());
    });
    request->setOnFail([owner, failed](const Json& failure) {
        lowerOverlay();
        // The overlay belongs to the main screen, so it is lowered even if the owner has gone;
        // only the report depends on the owner.
        if (!owner.expired() && failed) failed(failure);
    });
    request->start();
}

// The checks come before any change, so a null result leaves the player untouched.
std::shared_ptr<TournamentVO> accept(const ResponseEnvelope& answer) {
    const Json& data = answer.data();
    const Json* tournament = data.is_object() ? pj::find(data, "tournament") : nullptr;
    if (!tournament || !tournament->is_object()) return nullptr;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) return nullptr;

    // The entry fee; a tournament without a package costs nothing.
    if (const Json* package = pj::find(*tournament, "package"); package && package->is_object()) {
        // A missing price reads as 0 and takes nothing; with 500 silver and a price of 120 the
        // player keeps 380.
        const auto price = pj::readInt(*package, "price", 0);
        if (const auto resources = player->resources(); resources && price > 0) resources->silver(resources->silver() - price);
    }

    // The answer is const, so the player's own values, which lie beside `tournament` in `data`,
    // are merged into a deep copy. A key found there replaces the one in the tournament, and an
    // absent key leaves it as it was.
    Json copy = ObjectUtils::clone(*tournament);
    for (const char* key : {"tournament_zelvo", "second_count_zelvo", "left_time_round", "best_position"})
        if (const Json* value = pj::find(data, key)) copy[key] = ObjectUtils::clone(*value);
    auto record = std::make_shared<TournamentVO>();
    record->parseServerResponse(copy);

    // The record replaced stops following the live channel before the new one starts to.
    if (const auto old = player->current_tournament(); old && old != record) old->disconnect();
    // Set only after parsing, so whatever reads the current tournament finds a filled record.
    player->current_tournament(record);
    const auto resources = player->resources();
    DebugTrace::write("tournament joined: " + std::to_string(record->id()) + ", silver " +
                      std::to_string(resources ? resources->silver() : 0));
    return record;
}

}  // namespace zelvo::TournamentJoin
