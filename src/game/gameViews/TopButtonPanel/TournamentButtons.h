#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/cButton.h"

namespace zelvo {

class PlayerStorage;
class TournamentLabel;
class TournamentUtils;

// The top panel's tournament button with its status label (`TournamentLabel`) hanging under it:
// "OPEN" when a tournament can be joined, "#" and the player's best place while he takes part,
// an arrow for a second when that place moved; hidden while a round runs.
//
// It keeps itself up to date once the player is there: 2000 ms after the first
// "player_current_init" it asks the server for the tournament status (unless a round runs) and
// from then on follows the hub's "tournament_started" and "tournament_round_ended" and the live
// channel's "change_ranking", "tournament_unavailable", "tournament_start" and "tournament_end".
// Nothing is asked, and no live event changes anything, while the live channel is disabled.
class TournamentButtons : public cButton {
public:
    static constexpr std::int64_t START_DELAY_MS = 2000;
    static constexpr double LABEL_Y = 30;
    // The label is centred on the button by this much.
    static constexpr double LABEL_HALF_WIDTH = 53.5;

    static constexpr const char* CHANGE_RANKING = "change_ranking";
    static constexpr const char* TOURNAMENT_UNAVAILABLE = "tournament_unavailable";
    static constexpr const char* TOURNAMENT_START = "tournament_start";
    static constexpr const char* TOURNAMENT_END = "tournament_end";

    TournamentButtons();
    ~TournamentButtons() override;

    // Takes touches only while true (the panel folds the button away during a round).
    void isEnable(bool value);
    bool isEnable() const { return mEnabled; }
    // The label's visibility; shown, it shows what it last held (nothing before its first state).
    bool isShowLabel() const;
    void isShowLabel(bool show);

    const std::shared_ptr<TournamentLabel>& label() const { return label_; }
    // The player's place in a tournament (0: none), whether one can be joined, and the last best
    // place shown.
    int place() const { return place_; }
    bool available() const { return available_; }
    int previousResult() const { return previous_; }
    // Whether the hub's and the live channel's events are followed.
    bool following() const { return following_; }

    void dispose() override;

private:
    void onPlayerInit();
    void onPlayerReady();
    void requestStatus();
    void onStatus(const platform::json::Json& data);
    void onStatusFailed();
    void onLive(const char* name, const platform::json::Json& payload);
    void onRanking(const platform::json::Json& payload);
    void onRoundStarted(const std::any& data);
    void labelVisible(bool show);
    void stopFollowing();

    std::shared_ptr<TournamentLabel> label_;
    int place_ = 0;
    bool available_ = false;
    int previous_ = 0;
    bool following_ = false;

    std::weak_ptr<PlayerStorage> storage_;
    platform::core::ListenerId playerInit_ = 0;
    platform::core::TimeoutHandle start_;
    std::vector<platform::core::ListenerId> hubListeners_;
    std::weak_ptr<platform::core::EventDispatcher> liveSocket_;
    std::vector<platform::core::ListenerId> liveListeners_;
};

}  // namespace zelvo
