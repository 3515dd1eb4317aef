#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gameViews/tournament/ui/LeadersItem.h"
#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"

namespace zelvo {

class GameModel;

// A row of the in-game leaderboard: the leader row with names of up to 20 symbols, the
// best-result label, and, on the player's own row, the points counting up one by one as he
// scores. A gain that comes while the reels turn waits for the spin's "barrel_stoped"; at that
// stop the row counts once from the total before the first waiting gain to its record's total
// (so two gains of one spin count as one run, never back down).
class LeaderBoardListItem : public LeadersItem {
public:
    // Frames of one fade of the points text; a step is a fade out and a fade in.
    static constexpr int FADE_FRAMES = 10;

    LeaderBoardListItem() = default;
    ~LeaderBoardListItem() override;

    void init(int place, std::shared_ptr<PlayerTournamentVO> row) override;
    // The silver and points are not used.
    void init(int place, std::shared_ptr<PlayerTournamentVO> row, std::int32_t silver, std::int32_t zelvo);

    const std::shared_ptr<PlayerTournamentVO>& player() const { return row_; }

    bool isBestPosition() const { return best_; }
    void isBestPosition(bool value);
    const std::shared_ptr<platform::display::Image>& bestLabel() const { return bestLabel_; }

    // Gains held until the reels stop, and whether the points are counting up.
    std::size_t waitingGains() const { return waiting_.size(); }
    bool countingUp() const { return counting_; }

    void dispose() override;

protected:
    int nameSymbols() const override { return 20; }

private:
    void onGain(const platform::json::Json& payload);
    void onBarrelStopped();
    void handle(const platform::json::Json& payload);
    void countTo(std::int64_t from, std::int64_t to);
    void step();
    void stopWaiting();

    platform::core::ListenerId gainListener_ = 0;
    std::vector<platform::json::Json> waiting_;
    std::int64_t waitingFrom_ = 0;
    std::weak_ptr<GameModel> model_;
    platform::core::ListenerId stopListener_ = 0;
    bool counting_ = false;
    std::int64_t next_ = 0;
    std::int64_t target_ = 0;
    bool best_ = false;
    std::shared_ptr<platform::display::Image> bestLabel_;
};

}  // namespace zelvo
