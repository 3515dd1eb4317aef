#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class GameModel;
class LeaderBoardListItem;
class TournamentVO;

// The rows of the in-game leaderboard: the tournament's top three and the player's own row,
// placed by his current and best places. The list is built again on the record's
// "change_ranking" and "change_top_3_tournament"; a change that comes while the reels turn is
// held to the spin's "barrel_stoped" (the changes of one spin give one rebuild, from the record
// as it stands then). "UPDATED" follows a rebuild that changed the number of rows.
class LeaderBoardList : public platform::display::Sprite {
public:
    static constexpr const char* UPDATED = "UPDATED";
    static constexpr double TOP_ROW_HEIGHT = 57;
    static constexpr double ROW_HEIGHT = 60;

    LeaderBoardList() = default;
    ~LeaderBoardList() override;

    void init(std::shared_ptr<TournamentVO> record);

    const std::vector<std::shared_ptr<LeaderBoardListItem>>& rows() const { return rows_; }
    // How often the rows were built, the first build included.
    int builds() const { return builds_; }
    bool rebuildWaiting() const { return stopListener_ != 0; }

    void dispose() override;

private:
    void build();
    void onChange();
    void stopWaiting();

    std::shared_ptr<TournamentVO> record_;
    std::vector<std::shared_ptr<LeaderBoardListItem>> rows_;
    std::size_t shownRows_ = 0;
    int builds_ = 0;
    std::vector<platform::core::ListenerId> recordListeners_;
    std::weak_ptr<GameModel> model_;
    platform::core::ListenerId stopListener_ = 0;
};

}  // namespace zelvo
