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
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "support/GameWorld.h"
#include "support/ScriptedLive.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/tournament/TournamentUtils.h"

using namespace zelvo;

namespace {

constexpr std::size_t kMaxEvents = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    static auto* live = new fuzz::ScriptedLive(world);
    const auto input = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!input || !input->is_object()) return 0;
    world.guestLogin();
    live->keepUp(world);
    const auto& player = GameStorage::getInstance().playerStorage()->current();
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

    const fuzz::Json* events = platform::json::find(*input, "events");
    if (events && events->is_array()) {
        std::size_t sent = 0;
        for (const auto& event : *events) {
            if (++sent > kMaxEvents) break;
            if (!event.is_array() || event.size() != 2 || !event[0].is_string()) continue;
            const fuzz::Json packet = {{"name", event[0]}, {"args", fuzz::Json::array({event[1]})}};
            live->server.packet("5:::" + packet.dump(-1, ' ', false, fuzz::Json::error_handler_t::replace));
            world.rt.runPosted();
        }
    }
    world.rt.advance(2500);
    board->dispose();
    head->dispose();
    player->current_tournament(nullptr);
    record->disconnect();
    world.serve();
    live->server.forgetSent();
    return 0;
}
