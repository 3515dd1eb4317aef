// The tournament round on screen: a tournament record read from the input becomes the guest's
// running round, the in-game leaderboard and the tournament head are built on it, and the
// input's live events reach them over the real socket.io client from a scripted server.
// Input: {"tournament": {...the record...}, "events": [["name", payload], ...]}.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/tournament/head/TournamentHeadComponent.h"
#include "gameViews/tournament/leaderboard/LeaderBoardComponent.h"
#include "support/GameWorld.h"
#include "support/ScriptedLive.h"
#include "support/TournamentPlay.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/tournament/TournamentUtils.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    static auto* live = new fuzz::ScriptedLive(world);
    const auto input = fuzz::objectInput(data, size);
    if (!input) return 0;
    world.guestLogin();
    live->keepUp(world);
    const auto player = fuzz::currentPlayer();
    if (!player) return 0;

    const fuzz::Json* tournament = platform::json::find(*input, "tournament");
    auto record = makeParsed<TournamentVO>(tournament ? *tournament : fuzz::Json());
    player->current_tournament(record);
    TournamentUtils::getInstance().isLoadedResources(true);
    auto board = std::make_shared<LeaderBoardComponent>();
    board->init();
    auto head = std::make_shared<TournamentHeadComponent>();
    head->tournament = TournamentUtils::getInstance().CurrentTournament();
    head->init();

    live->sendEvents(world, platform::json::find(*input, "events"));
    world.rt.advance(2500);
    board->dispose();
    head->dispose();
    fuzz::endTournamentPlay(*player, record);
    world.serve();
    live->server.forgetSent();
    return 0;
}
