#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

class LeaderBoardFooter;
class LeaderBoardHeader;
class LeaderBoardList;
class TournamentVO;

// The in-game leaderboard column of the current tournament, beside the slot machine while a
// round is played: the header, the rows 95 px below the top, and the best-ranking footer right
// under the rows (moved whenever the number of rows changes). It keeps the player's tournament
// record of its `init` for its whole life.
class LeaderBoardComponent : public ViewController {
public:
    static constexpr double HEADER_X = 35;
    static constexpr double LIST_Y = 95;

    LeaderBoardComponent() = default;
    ~LeaderBoardComponent() override;

    void init();

    const std::shared_ptr<TournamentVO>& record() const { return record_; }
    const std::shared_ptr<LeaderBoardHeader>& header() const { return header_; }
    const std::shared_ptr<LeaderBoardList>& list() const { return list_; }
    const std::shared_ptr<LeaderBoardFooter>& footer() const { return footer_; }

    void dispose() override;

private:
    void placeFooter();

    bool built_ = false;
    std::shared_ptr<TournamentVO> record_;
    std::shared_ptr<LeaderBoardHeader> header_;
    std::shared_ptr<LeaderBoardList> list_;
    std::shared_ptr<LeaderBoardFooter> footer_;
    platform::core::ListenerId updatedListener_ = 0;
};

}  // namespace zelvo
