#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/amulet/IAmulet.h"
#include "utils/globals/Places.h"
#include "utils/globals/ProtoGlobalVars.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {

// The score boards of the leaderboard: per board (the day's, the week's, all time, friends) the
// rows loaded so far, the paging state and the player's own position and points; the day's prize
// amulet; and the player's places on all four boards. One record for the run: nothing clears it.
class Scores : public ProtoGlobalVars {
public:
    using Rows = std::vector<std::shared_ptr<UserScoreInfo>>;

    // What the leaderboard keeps of one board.
    struct Board {
        Rows rows;                       // in board order
        std::string nextPage;            // "" when there is none
        std::int32_t userPosition = 0;   // 1-based; 0 while none
        std::int32_t currentPage = 0;    // the last page loaded
        std::int32_t pageCount = 0;
        std::int32_t totalCount = 0;
        std::int32_t userZelvo = 0;      // the player's own points on the board
    };
    enum class BoardId { Daily, Weekly, AllTime, Friends };

    explicit Scores(const Json& object = nullptr);

    Board& board(BoardId id) { return boards_[static_cast<std::size_t>(id)]; }
    const Board& board(BoardId id) const { return boards_[static_cast<std::size_t>(id)]; }
    // The player's place on that board, in `places`.
    std::int32_t place(BoardId id) const;
    void place(BoardId id, std::int32_t value);

#define ZELVO_SCORES_BOARD(Board_, board_)                                                                     \
    const Rows& scores##Board_() const { return board(BoardId::Board_).rows; }                                 \
    Rows& scores##Board_() { return board(BoardId::Board_).rows; }                                              \
    void scores##Board_(Rows value) { board(BoardId::Board_).rows = std::move(value); }                        \
    const std::string& board_##NextPage() const { return board(BoardId::Board_).nextPage; }                    \
    void board_##NextPage(std::string value) { board(BoardId::Board_).nextPage = std::move(value); }           \
    std::int32_t board_##UserPosition() const { return board(BoardId::Board_).userPosition; }                  \
    void board_##UserPosition(std::int32_t value) { board(BoardId::Board_).userPosition = value; }             \
    std::int32_t m##Board_##CurrentPage() const { return board(BoardId::Board_).currentPage; }                 \
    void m##Board_##CurrentPage(std::int32_t value) { board(BoardId::Board_).currentPage = value; }            \
    std::int32_t m##Board_##PageCount() const { return board(BoardId::Board_).pageCount; }                     \
    void m##Board_##PageCount(std::int32_t value) { board(BoardId::Board_).pageCount = value; }                \
    std::int32_t m##Board_##TotalCount() const { return board(BoardId::Board_).totalCount; }                   \
    void m##Board_##TotalCount(std::int32_t value) { board(BoardId::Board_).totalCount = value; }              \
    std::int32_t m##Board_##UserZelvo() const { return board(BoardId::Board_).userZelvo; }                     \
    void m##Board_##UserZelvo(std::int32_t value) { board(BoardId::Board_).userZelvo = value; }

    ZELVO_SCORES_BOARD(Daily, daily)
    ZELVO_SCORES_BOARD(Weekly, weekly)
    ZELVO_SCORES_BOARD(AllTime, allTime)
    ZELVO_SCORES_BOARD(Friends, friends)
#undef ZELVO_SCORES_BOARD

    // The day's prize amulet, or none.
    const std::shared_ptr<IAmulet>& mDailyAmulet() const { return mDailyAmulet_; }
    void mDailyAmulet(std::shared_ptr<IAmulet> value) { mDailyAmulet_ = std::move(value); }

    const std::shared_ptr<Places>& places() const { return places_; }
    void places(std::shared_ptr<Places> value) { places_ = std::move(value); }

    // Ranks the current player among the friends who play by Zelvo points into
    // `by_friends_list` (equal points share the best place), then lets the top panel redraw
    // its medals. Nothing happens without a current player.
    void updateFriendsPlaces();

    static const platform::json::PropertyTable<Scores>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    Board boards_[4];
    std::shared_ptr<IAmulet> mDailyAmulet_;
    std::shared_ptr<Places> places_ = std::make_shared<Places>();
};

}  // namespace zelvo
