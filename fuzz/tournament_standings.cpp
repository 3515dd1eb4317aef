// The live standings outside a round: the top panel's tournament button with its status label
// and a live item's leaders block. The input's status answer reaches the button (a text is sent
// as it stands, any other value as its JSON text), the leaders block is built on the input's live
// record, the player may be given a running round, and the input's live events reach both over
// the real socket.io client from a scripted server.
// Input: {"status": ..., "record": {...}, "round": {...} or null, "events": [["name", payload], ...]}.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/TopButtonPanel/TournamentButtons.h"
#include "gameViews/tournament/windows/tournaments/live/LeadersBlockComponent.h"
#include "support/GameWorld.h"
#include "support/ScriptedLive.h"
#include "support/TournamentPlay.h"
#include "utils/connections/SoketIoClient.h"

using namespace zelvo;

namespace {

std::string bodyOf(const fuzz::Json* status) {
    if (!status) return "";
    if (status->is_string()) return status->get<std::string>();
    return status->dump(-1, ' ', false, fuzz::Json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    static auto* live = new fuzz::ScriptedLive(world);
    const auto input = fuzz::objectInput(data, size);
    if (!input) return 0;
    // Made before the login, as the panel is: the login answer starts its wait.
    auto button = std::make_shared<TournamentButtons>();
    world.guestLogin();
    live->keepUp(world);
    const auto player = fuzz::currentPlayer();
    if (!player) return 0;

    std::shared_ptr<TournamentVO> round;
    if (const fuzz::Json* given = platform::json::find(*input, "round"); given && given->is_object()) {
        round = makeParsed<TournamentVO>(*given);
        player->current_tournament(round);
    }
    world.rt.advance(TournamentButtons::START_DELAY_MS);
    world.serve("tournaments/status", bodyOf(platform::json::find(*input, "status")));

    const fuzz::Json* record = platform::json::find(*input, "record");
    auto block = std::make_shared<LeadersBlockComponent>();
    block->init(std::make_shared<fuzz::Json>(record ? *record : fuzz::Json()));

    live->sendEvents(world, platform::json::find(*input, "events"));
    world.rt.advance(2500);
    world.serve("tournaments/status", bodyOf(platform::json::find(*input, "status")));
    block->dispose();
    button->dispose();
    if (round) fuzz::endTournamentPlay(*player, round);
    world.serve();
    live->server.forgetSent();
    return 0;
}
