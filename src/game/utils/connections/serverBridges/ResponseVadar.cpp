#include "utils/connections/serverBridges/ResponseVadar.h"

#include <memory>
#include <vector>

#include "gameViews/StageFriendList/components/Notification/NotificationController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/Facebook/events/SilverEvent.h"
#include "utils/Facebook/events/ZelvoEvent.h"
#include "utils/connections/Log.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"
#include "utils/globals/WinningCombination.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

constexpr int kDrums = 5;

void logBadAnswer(const char* message, const Json& detail) {
    Log::sendLogToServer(Log::CATEGORY_SERVER_RESPONSE, {{"message", message}, {"response", detail}},
                         Log::TYPE_RESPONSE, 5);
}

// Calls `write` with the integer under `key` when the answer sets it; a balance it lacks stays.
template <class Write>
void whenSet(const Json& data, const char* key, Write write) {
    if (pj::isSet(data, key)) write(pj::readInt(data, key));
}

MainServerVars::WinningCombinations winLines(const Json& data) {
    MainServerVars::WinningCombinations lines;
    const Json* list = pj::find(data, "winningCombinations");
    if (!list || !list->is_array()) return lines;
    Json dropped = Json::array();
    for (const Json& entry : *list) {
        if (!pj::isSet(entry, "line")) continue;  // a record without a line is no win line
        const std::int32_t line = pj::readInt(entry, "line");
        const std::int32_t slot = pj::readInt(entry, "slot");
        const std::int32_t drums = pj::readInt(entry, "slot_count");
        // The presentation looks up the line and the faces of its drums by these numbers.
        if (line < ResponseVadar::FIRST_LINE || line > ResponseVadar::LAST_LINE || slot < ResponseVadar::FIRST_SYMBOL ||
            slot > ResponseVadar::LAST_SYMBOL || drums < 0 || drums > kDrums) {
            dropped.push_back(entry);
            continue;
        }
        lines.push_back(std::make_shared<WinningCombination>(entry));
    }
    if (!dropped.empty()) logBadAnswer("VadarBadWinLines", dropped);
    return lines;
}

}  // namespace

std::optional<MainServerVars::Vadar> ResponseVadar::buildWindow(const Json& lines, const std::string& what) {
    for (const char* key : {"fistLine", "secondLine", "thirdLine"}) {
        const Json* line = pj::find(lines, key);
        if (!line || !line->is_array() || line->size() < static_cast<std::size_t>(kDrums)) {
            logBadAnswer((what + "WithoutLines").c_str(), lines);
            return std::nullopt;
        }
    }
    MainServerVars::Vadar window = MainServerVars::buildVadar(lines);
    bool bad = false;
    for (auto& drum : window) {
        for (auto& symbol : drum) {
            if (symbol < FIRST_SYMBOL || symbol > LAST_SYMBOL) {
                symbol = NO_SYMBOL;
                bad = true;
            }
        }
    }
    if (bad) logBadAnswer((what + "BadSymbols").c_str(), lines);
    return window;
}

void ResponseVadar::parseResponse(const Json& data) {
    if (!data.is_object()) {
        logBadAnswer("VadarWithoutData", data);
        return;
    }
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    Player& user = MainServerVars::user();

    // 1. The bonus wheel: a spin without one clears the last one.
    if (pj::isSet(data, "zelvoReal"))
        MainServerVars::zelvoReel(std::make_shared<ZelvoReel>(*pj::find(data, "zelvoReal")));
    else
        MainServerVars::zelvoReel(nullptr);

    // 2. The reel window; an answer that cannot be turned into one keeps the last window.
    if (auto window = buildWindow(data, "Vadar")) {
        if (player) player->game()->last_vadar(*window);
        MainServerVars::vadar(std::move(*window));
    }

    // 3. Win lines, storm, the server's grants and the free-spin offer: all of this spin.
    MainServerVars::winningCombinations(winLines(data));
    MainServerVars::storm(pj::readBool(data, "isZelvoStorm"));
    MainServerVars::bankrupt_bonus(pj::readInt(data, "bankrupt_bonus"));
    MainServerVars::balance_bonus(pj::readInt(data, "balance_bonus"));
    MainServerVars::free_spin_button(pj::isSet(data, "free_spin_button") ? *pj::find(data, "free_spin_button") : Json());

    // 4. Balances and wins.
    if (player) {
        const auto resources = player->resources();
        const auto game = player->game();
        whenSet(data, "totalSilver", [&](std::int32_t v) { resources->silver(v); });
        whenSet(data, "totalZelvo", [&](std::int32_t v) { resources->zelvo(v); });
        game->last_zelvo_win(pj::readInt(data, "totalWinningZelvo"));
        game->last_silver_win(pj::readInt(data, "totalWinningSilver"));
        whenSet(data, "freeSpins", [&](std::int32_t v) { game->free_spins(v); });
    }
    whenSet(data, "totalZelvo", [&](std::int32_t v) { user.zelvo(v); });
    user.winningZelvo(pj::readInt(data, "totalWinningZelvo"));
    user.winningSilver(pj::readInt(data, "totalWinningSilver"));
    whenSet(data, "chakraId", [&](std::int32_t v) { user.chakraId(v); });

    // 5. What the spin collected, points first.
    ZelvoEvent().setCollected(pj::readInt(data, "totalWinningZelvo")).setAction(ZelvoEvent::COLLECTED).exec();
    SilverEvent().setCollected(pj::readInt(data, "totalWinningSilver")).setAction(SilverEvent::COLLECTED).exec();

    // 6. Places: only a place above 0 is news.
    Places& places = *MainServerVars::scores().places();
    whenSet(data, "positionByAllTime", [&](std::int32_t v) { if (v > 0) places.by_all_time(v); });
    whenSet(data, "positionByWeek", [&](std::int32_t v) { if (v > 0) places.by_weekly(v); });
    whenSet(data, "positionByDay", [&](std::int32_t v) { if (v > 0) places.by_day(v); });
    MainServerVars::scores().updateFriendsPlaces();

    // 7. Free spins of the static record, last.
    whenSet(data, "freeSpins", [&](std::int32_t v) { user.freeSpins(v); });

    // 8. The co-play chain's points: to the chain when there is one, to the live channel always.
    if (pj::isSet(data, "chainZelvo")) {
        const std::int32_t points = pj::readInt(data, "chainZelvo");
        if (auto chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent()) chain->spinZelvo(points);
        ServerRequest().newSocketRequest("chain_zelvo_point", {{"zelvo", *pj::find(data, "chainZelvo")}});
    }

    // 9. The spin notices.
    NotificationController::vadar(data);
}

}  // namespace zelvo
