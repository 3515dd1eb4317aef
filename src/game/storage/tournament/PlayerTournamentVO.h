#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"

namespace zelvo {

class IAmulet;
class IPlayer;
class TournamentVO;

// One row of a tournament leader list: its player, places, points and silver won.
//
// Its first player subscribes it, whatever its flags, to the live channel's "change_ranking" and
// to "zelvo_balance_change" of the tournament running at that moment (if any). With
// `allowUpdateZelvo` the points follow the row player's gains ("event_change_zelvo" with the live
// payload after the gain was added); with `allowUpdatePosition` the places follow the row
// player's live ranking (the two change events when a place changed, then "event_change_position"
// every time). Only the own row of the in-game leaderboard turns the flags on.
class PlayerTournamentVO : public platform::core::EventDispatcher {
public:
    static constexpr const char* EVENT_CHANGE_ZELVO = "event_change_zelvo";
    static constexpr const char* EVENT_CHANGE_CURRENT_POSITION = "event_change_current_position";
    static constexpr const char* EVENT_CHANGE_BEST_POSITION = "event_change_best_position";
    static constexpr const char* EVENT_CHANGE_POSITION = "event_change_position";

    PlayerTournamentVO() = default;
    ~PlayerTournamentVO() override;

    // The row record of a top-three entry as the server sends it ({user {username, user_id,
    // avatar, facebook_id, amulet}, tournament_zelvo, best_position}): its points and place and a
    // display-only player. The player's own entry (`own`) wears `ownAmulet`, the amulet object he
    // wears (none for none); any other entry an amulet made from its record. A good-points amulet
    // (type 3) is also the row player's good-points amulet. Live updates stay off.
    static std::shared_ptr<PlayerTournamentVO> fromTopEntry(const platform::json::Json& entry, bool own = false,
                                                            std::shared_ptr<IAmulet> ownAmulet = nullptr);

    const std::shared_ptr<IPlayer>& player() const { return player_; }
    // Null is ignored; the first player subscribes the record.
    void player(std::shared_ptr<IPlayer> value);

    std::int32_t current_position() const { return current_position_; }
    void current_position(std::int32_t value) { current_position_ = value; }
    std::int32_t best_position() const { return best_position_; }
    void best_position(std::int32_t value) { best_position_ = value; }
    std::int32_t tournament_zelvo() const { return tournament_zelvo_; }
    void tournament_zelvo(std::int32_t value) { tournament_zelvo_ = value; }
    std::int32_t tournament_silver() const { return tournament_silver_; }
    void tournament_silver(std::int32_t value) { tournament_silver_ = value; }
    bool allowUpdateZelvo() const { return allowUpdateZelvo_; }
    void allowUpdateZelvo(bool value) { allowUpdateZelvo_ = value; }
    bool allowUpdatePosition() const { return allowUpdatePosition_; }
    void allowUpdatePosition(bool value) { allowUpdatePosition_ = value; }
    bool current() const { return current_; }
    void current(bool value) { current_ = value; }

    // The tournament whose points the record follows, or none.
    std::shared_ptr<TournamentVO> followedTournament() const { return tournament_.lock(); }
    bool subscribed() const { return subscribed_; }

    // Removes both subscriptions.
    void dispose();

private:
    void subscribe();
    void onZelvo(platform::core::Event& e);
    void onRanking(platform::core::Event& e);

    std::shared_ptr<IPlayer> player_;
    std::int32_t current_position_ = 0;
    std::int32_t best_position_ = 0;
    std::int32_t tournament_zelvo_ = 0;
    std::int32_t tournament_silver_ = 0;
    bool allowUpdateZelvo_ = false;
    bool allowUpdatePosition_ = false;
    bool current_ = false;

    bool subscribed_ = false;
    std::weak_ptr<platform::core::EventDispatcher> socket_;
    platform::core::ListenerId rankingListener_ = 0;
    std::weak_ptr<TournamentVO> tournament_;
    platform::core::ListenerId zelvoListener_ = 0;
};

}  // namespace zelvo
