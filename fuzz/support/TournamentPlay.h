#pragma once
// What the tournament targets share: the input read as a JSON object, the guest after the login,
// and the end of a run's tournament play.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "support/GameWorld.h"

namespace zelvo::fuzz {

// The input as a JSON object; none for anything else.
inline std::optional<Json> objectInput(const std::uint8_t* data, std::size_t size) {
    auto input = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!input || !input->is_object()) return std::nullopt;
    return input;
}

// The current player (none when the login left none).
inline std::shared_ptr<IPlayer> currentPlayer() { return GameStorage::getInstance().playerStorage()->current(); }

// The player right after the guest login.
inline std::shared_ptr<IPlayer> loggedInGuest(GameWorld& world) {
    world.guestLogin();
    return currentPlayer();
}

// Ends the player's tournament play: the record he plays now and `record` (when given) let go of
// their live events, and none current.
inline void endTournamentPlay(IPlayer& player, const std::shared_ptr<TournamentVO>& record = nullptr) {
    if (const auto now = player.current_tournament()) now->disconnect();
    player.current_tournament(nullptr);
    if (record) record->disconnect();
}

}  // namespace zelvo::fuzz
