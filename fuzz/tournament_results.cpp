// The tournament result windows and the join answer: a window of the kind the input names is
// built on the input's data, its buttons are pressed in the input's order, and a join that one of
// them sends is answered with the input's answer text. The player takes part in a tournament
// first (the input's record, or a running round of tournament 41).
// Input: {"window": "round" | "ended" | "congratulations" | "locked", "data": {...},
//         "press": ["play", "ok", "share", "close", "more", "results", "tick"], "answer": "<text>",
//         "tournament": {...}}.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/tournament/windows/CEndedRound.h"
#include "gameViews/tournament/windows/CEndedTournament.h"
#include "gameViews/tournament/windows/CRoundCongratulations.h"
#include "gameViews/tournament/windows/CTournamentLocked.h"
#include "gameViews/tournament/windows/VEndedRound.h"
#include "gameViews/tournament/windows/VEndedTournament.h"
#include "gameViews/tournament/windows/VRoundCongratulations.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "support/GameWorld.h"
#include "support/TournamentPlay.h"

using namespace zelvo;

namespace {

constexpr std::size_t kMaxPresses = 16;

std::shared_ptr<ProtoPopupController> windowOf(const std::string& kind) {
    if (kind == "ended") return std::make_shared<CEndedTournament>();
    if (kind == "congratulations") return std::make_shared<CRoundCongratulations>();
    if (kind == "locked") return std::make_shared<CTournamentLocked>();
    return std::make_shared<CEndedRound>();
}

const char* eventOf(const std::string& press) {
    if (press == "play") return VEndedRound::PLAY_NEW_ROUND;
    if (press == "ok") return VRoundCongratulations::EVENT_ACTION_OK;
    if (press == "share") return VRoundCongratulations::EVENT_ACTION_SHARE;
    if (press == "more") return VEndedTournament::MORE_TOURNAMENTS;
    if (press == "results") return VEndedTournament::SEE_RESULTS;
    if (press == "close") return VEndedRound::CLOSE;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    const auto input = fuzz::objectInput(data, size);
    if (!input) return 0;
    const auto player = fuzz::loggedInGuest(world);
    if (!player) return 0;

    const fuzz::Json* tournament = platform::json::find(*input, "tournament");
    auto record = makeParsed<TournamentVO>(tournament && tournament->is_object()
                                               ? *tournament
                                               : fuzz::Json{{"id", 41}, {"round_time", 300}, {"left_time_round", 100}});
    player->current_tournament(record);

    const fuzz::Json* kind = platform::json::find(*input, "window");
    auto window = windowOf(kind && kind->is_string() ? kind->get<std::string>() : "");
    const fuzz::Json* given = platform::json::find(*input, "data");
    window->initClass(given ? *given : fuzz::Json());

    const fuzz::Json* answer = platform::json::find(*input, "answer");
    const std::string body = answer && answer->is_string() ? answer->get<std::string>() : "";
    const fuzz::Json* presses = platform::json::find(*input, "press");
    if (presses && presses->is_array()) {
        std::size_t done = 0;
        for (const auto& press : *presses) {
            if (++done > kMaxPresses || window->disposed()) break;
            if (!press.is_string()) continue;
            if (press == "tick") {
                world.rt.advance(1000);
                continue;
            }
            const char* event = eventOf(press.get<std::string>());
            if (event && window->view()) window->view()->dispatchEventWith(event);
            world.serve("tournaments/to-participate", body);
        }
    }
    world.rt.advance(1500);
    window->dispose();
    fuzz::endTournamentPlay(*player, record);
    world.serve();
    return 0;
}
