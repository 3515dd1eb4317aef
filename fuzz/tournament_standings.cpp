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
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "support/GameWorld.h"
#include "support/ScriptedLive.h"
#include "utils/connections/SoketIoClient.h"

using namespace zelvo;

namespace {

constexpr std::size_t kMaxEvents = 32;

std::string bodyOf(const fuzz::Json* status) {
    if (!status) return "";
    if (status->is_string()) return status->get<std::string>();
    return status->dump(-1, ' ', false, fuzz::Json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    static auto* live = new fuzz::ScriptedLive(world);
    const auto input = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!input || !input->is_object()) return 0;
    // Made before the login, as the panel is: the login answer starts its wait.
    auto button = std::make_shared<TournamentButtons>();
    world.guestLogin();
    live->keepUp(world);
    const auto& player = GameStorage::getInstance().playerStorage()->current();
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
    world.serve("tournaments/status", bodyOf(platform::json::find(*input, "status")));
    block->dispose();
    button->dispose();
    if (round) {
        player->current_tournament(nullptr);
        round->disconnect();
    }
    world.serve();
    live->server.forgetSent();
    return 0;
}
