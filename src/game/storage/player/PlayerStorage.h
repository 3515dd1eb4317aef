#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"
#include "storage/player/IPlayer.h"

namespace zelvo {

// The registry of people: the current player and, apart from it, every other player the client
// knows (friends who play, invitable friends with negative ids, strangers), by id.
class PlayerStorage : public platform::core::EventDispatcher {
public:
    static constexpr const char* PLAYER_CURRENT_INIT = "player_current_init";
    static constexpr const char* FRIENDS_ADDED = "friends_added";
    static constexpr const char* STRANGER_ADDED = "stranger_added";
    static constexpr const char* PLAYER_UPDATE_ONLINE_STATUS = "player_update_status";
    static constexpr const char* PLAYER_UPDATE_CHAIN_STATUS = "player_update_status";
    static constexpr const char* PLAYER_REMOVED = "player_removed";
    static constexpr const char* PLAYER_KRITICAL_REMOVED = "PLAYER_KRITICAL_REMOVED";

    using PlayerPtr = std::shared_ptr<IPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    // A Boolean property of a player ("isFriend", "inGame", "inChain", "isOnline") and its value.
    using Filter = std::pair<std::string, bool>;
    using Filters = std::vector<Filter>;

    PlayerStorage() = default;
    ~PlayerStorage() override;

    const PlayerPtr& current() const { return current_; }
    // Makes the current player from a login's user record, or updates the one there is in place;
    // then announces "player_current_init" with it.
    void createCurrentPlayer(const platform::json::Json& record);
    // Forgets the current player, as before the first record (tests start a run without one).
    void forgetCurrent() { current_.reset(); }
    // -1 without a current player, 0 for a social-network user, 1 for a guest.
    int isGuest() const;

    // Registers a player (or the player parsed from a record) and announces it as a friend or a
    // stranger; the result is the registered player, which may be one registered before.
    PlayerPtr add(const PlayerPtr& player);
    PlayerPtr add(const platform::json::Json& record);
    // Registers a batch of one kind and announces the newly registered ones in one event.
    void batchAdd(const PlayerList& players);
    // Takes a registered player out: "player_removed", then "PLAYER_KRITICAL_REMOVED".
    void remove(const PlayerPtr& player);

    const PlayerList& getList() const { return list_; }
    PlayerList getFilteredList(const Filters& filters) const;
    // One page of the (filtered) players, in-game players first; empty past the end, for a page
    // below 1 and for a limit of 0 or less.
    PlayerList getPerPage(int page = 1, int limit = 20, const Filters& filters = {});
    PlayerPtr getPlayerById(std::int32_t id) const;

private:
    struct Relay {
        platform::core::ListenerId online = 0;
        platform::core::ListenerId chain = 0;
    };

    PlayerPtr registerPlayer(const PlayerPtr& player);
    void relay(const PlayerPtr& player);
    void stopRelaying(const PlayerPtr& player);
    void announceAdded(const PlayerList& players);

    PlayerPtr current_;
    PlayerList list_;
    std::unordered_map<std::int32_t, PlayerPtr> index_;
    std::unordered_map<IPlayer*, Relay> relays_;
    std::int32_t invitableCounter_ = 0;
};

}  // namespace zelvo
