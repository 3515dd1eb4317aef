// The score-board answers through the command route: paging, the player's position and place,
// his own row at the end of a board that does not rank him, the friends board's own row moved to
// its place, and the day's prize amulet.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/serverBridges/ScoresDaily.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {
namespace {

using test::Json;
using BoardId = Scores::BoardId;

// The ids served as rows stay at 100 or below, so 700 can only be the player's own row.
constexpr std::int32_t PLAYER = 700;
// Differs from the 10 points of a served row and from the 35 and 4 sent as current_user_zelvo, so
// the points of an appended row tell which source they came from.
constexpr std::int32_t BALANCE = 90;

// Each test sends a board's command with a made-up answer and then reads the board and the place
// back from MainServerVars. Those globals outlive a test, so SetUp puts boards, chackras and prize
// back to a known state.
class ScoreAnswersTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        // The appended row is expected to copy the name, avatar and amulet 41 from this record.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(Json{
            {"user_id", PLAYER}, {"username", "Rob"}, {"avatar", "rob.png"}, {"zelvo", BALANCE},
            {"amulet", Json{{"id", 41}, {"type_amulet", 1}}}});
        MainServerVars::user().chackras(Player::ChakraList{std::make_shared<GlobalChackra>(Json{{"id", 1}})});
        for (BoardId id : {BoardId::Daily, BoardId::Weekly, BoardId::AllTime, BoardId::Friends})
            MainServerVars::scores().board(id) = Scores::Board{};
        // Without this a prize left by an earlier test could pass for one that the answer brought.
        MainServerVars::scores().mDailyAmulet(nullptr);
    }
    void TearDown() override {
        // The chackras are global too, so they are unset again for the tests that follow.
        MainServerVars::user().chackras(std::nullopt);
        AnswerFixture::TearDown();
    }

    static const char* command(BoardId id) {
        switch (id) {
            case BoardId::Daily: return ServerRequest::SCORES_DAILY;
            case BoardId::Weekly: return ServerRequest::SCORES_WEEKLY;
            case BoardId::AllTime: return ServerRequest::SCORES_ALL_TIME;
            case BoardId::Friends: return ServerRequest::SCORES_FRIENDS;
        }
        // Reached only by a value outside the four enumerators; the switch has no default.
        return "";
    }
    // Rows with these ids, 10 points each.
    static Json rows(const std::vector<std::int32_t>& ids) {
        // Starting from an explicit array makes an empty id list come out as [] and not as null.
        Json out = Json::array();
        for (std::int32_t id : ids) out.push_back(Json{{"user_id", id}, {"username", "P" + std::to_string(id)}, {"zelvo", 10}});
        return out;
    }
    // The n ids from `from` upwards: count(51, 20) gives 51 to 70.
    static std::vector<std::int32_t> count(int from, int n) {
        std::vector<std::int32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(from + i);
        return out;
    }
    // One page of the board: `_meta`, the rows, and the extra top-level keys.
    void page(BoardId id, int current, int pages, int total, const Json& data, Json extra = Json::object()) {
        // `extra` is a copy, so the caller's keys stay untouched, but a "_meta" or "data" passed
        // in it is overwritten here.
        extra["_meta"] = {{"currentPage", current}, {"pageCount", pages}, {"totalCount", total}};
        extra["data"] = data;
        // A failing ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(deliver(command(id), extra.dump())) << "the answer event came";
    }
    // A reference to the live board, so tests can preset or clear its fields through it.
    static Scores::Board& board(BoardId id) { return MainServerVars::scores().board(id); }
    static std::int32_t place(BoardId id) { return MainServerVars::scores().place(id); }
    // Ids are doubles because a row without a usable id holds NaN.
    static std::vector<double> ids(BoardId id) {
        std::vector<double> out;
        for (const auto& row : board(id).rows) out.push_back(row->id());
        return out;
    }
};

// With no position in the answer, the total stands in for it. If the player is not among the rows,
// his own row then follows on the last page and moves position and total up by one.
TEST_F(ScoreAnswersTest, ARankedBoardEndsWithThePlayersOwnRowOnlyWhereItDoesNotRankHim) {
    struct Case {
        const char* name;
        BoardId board;
        int total;
        Json data;
        Json extra;
        std::int32_t position;  // afterwards, and the place
        std::size_t rowCount;
        double ownPoints;  // of the appended row; NaN: none appended
    };
    // NaN equals nothing, itself included, so the loop has to ask std::isnan instead of comparing
    // with it.
    const double none = std::nan("");
    // Seven unranked rows give 7 + 1 = 8 for position, row count and total, and an empty board
    // gives 0 + 1 = 1. The daily board takes the own row's points from current_user_zelvo, as text
    // or number, while the weekly one uses the balance of 90 although 35 was sent. Position 57 of
    // 100 counts as ranked, so the 20 rows stay 20. A player already listed gets no second row,
    // and his position is the total, 3.
    const std::vector<Case> cases = {
        {"day, 7 rows, no position", BoardId::Daily, 7, rows(count(1, 7)), {{"current_user_zelvo", "35"}}, 8, 8, 35},
        {"week, 7 rows, no position", BoardId::Weekly, 7, rows(count(1, 7)), {{"current_user_zelvo", 35}}, 8, 8, BALANCE},
        {"all time, rows as an object", BoardId::AllTime, 2, Json{{"a", rows({1})[0]}, {"b", rows({2})[0]}}, {}, 3, 3, BALANCE},
        {"an empty board", BoardId::Daily, 0, Json::array(), {{"current_user_zelvo", 4}}, 1, 1, 4},
        {"ranked 57 of 100", BoardId::Weekly, 100, rows(count(51, 20)), {{"current_user_position", 57}}, 57, 20, none},
        {"the player among the rows", BoardId::AllTime, 3, rows({1, PLAYER, 2}), {}, 3, 3, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows add up over the answers of a board, and some boards appear in two cases.
        board(c.board) = Scores::Board{};
        // 100 rows at 20 a page make 5 pages. The page sent is the last one in each case, since an
        // own row is not added before that.
        const int pages = c.total > 20 ? 5 : 1;
        page(c.board, pages, pages, c.total, c.data, c.extra);
        EXPECT_EQ(board(c.board).userPosition, c.position);
        EXPECT_EQ(place(c.board), c.position);
        ASSERT_EQ(board(c.board).rows.size(), c.rowCount);
        const auto& last = *board(c.board).rows.back();
        // Nothing was appended, so the total must still be the one the answer gave.
        if (std::isnan(c.ownPoints)) {
            EXPECT_EQ(board(c.board).totalCount, c.total);
            continue;
        }
        // The appended row is counted in the total, which therefore equals the new position.
        EXPECT_EQ(board(c.board).totalCount, c.position);
        EXPECT_EQ(last.id(), PLAYER);
        EXPECT_EQ(last.name(), "Rob");
        EXPECT_EQ(last.avatar(), "rob.png");
        EXPECT_EQ(last.zelvo(), c.ownPoints);
        ASSERT_TRUE(last.newAmulet());
        EXPECT_EQ(last.newAmulet()->id(), 41);
        ASSERT_TRUE(last.chakras());
        EXPECT_EQ(*last.chakras(), *MainServerVars::user().chackras()) << "the opened chakras, unchanged";
    }
}

// Walks five pages of 20 rows twice: the first pass ends with the own row and place 101, the
// second starts from that kept position and must not add the row again.
TEST_F(ScoreAnswersTest, ABoardThatDoesNotRankThePlayerGivesHisRowWithItsLastPageAndKeepsThePlace) {
    // Page 1 of 5 of 100 rows, no position: position and place become the total.
    page(BoardId::Daily, 1, 5, 100, rows(count(1, 20)), {{"_links", {{"next", {{"href", "http://127.0.0.1:9/api/scores/get-scores-day?page=2"}}}}}});
    EXPECT_EQ(board(BoardId::Daily).userPosition, 100);
    EXPECT_EQ(place(BoardId::Daily), 100);
    EXPECT_EQ(board(BoardId::Daily).nextPage, "http://127.0.0.1:9/api/scores/get-scores-day?page=2");
    // Page p holds the ids from 20p - 19: page 2 is 21 to 40, page 4 is 61 to 80.
    for (int p = 2; p <= 4; ++p) page(BoardId::Daily, p, 5, 100, rows(count(20 * p - 19, 20)));
    EXPECT_EQ(board(BoardId::Daily).rows.size(), 80u) << "the rows of earlier pages stay";
    page(BoardId::Daily, 5, 5, 100, rows(count(81, 20)), {{"_links", {{"next", nullptr}}}});
    // A null "next" empties the address, which marks the end of the paging.
    EXPECT_EQ(board(BoardId::Daily).nextPage, "");
    // The 100 served rows plus his own: up to here the position still equalled the total of 100,
    // which is the mark of an unranked player.
    ASSERT_EQ(board(BoardId::Daily).rows.size(), 101u);
    EXPECT_EQ(board(BoardId::Daily).rows.back()->id(), PLAYER);
    EXPECT_EQ(place(BoardId::Daily), 101);

    // The window opened again: its page model clears the paging and the rows; the position stays.
    auto& daily = board(BoardId::Daily);
    // Only rows and paging are cleared. Replacing the whole board would also drop the position
    // that the second pass depends on.
    daily.rows.clear();
    daily.currentPage = daily.pageCount = 0;
    daily.nextPage.clear();
    for (int p = 1; p <= 5; ++p) page(BoardId::Daily, p, 5, 100, rows(count(20 * p - 19, 20)));
    EXPECT_EQ(daily.rows.size(), 100u) << "no row of his own: 101 is not the total";
    // None of these answers names a position, and the kept 101 is not pulled back to the total of
    // 100.
    EXPECT_EQ(daily.userPosition, 101);
    EXPECT_EQ(place(BoardId::Daily), 101);
}

TEST_F(ScoreAnswersTest, AnAnswerWithoutPagingOrLinksLeavesThemAsTheyWere) {
    auto& weekly = board(BoardId::Weekly);
    // Preset values that the answer does not contain, so any reset to a default would show.
    weekly.nextPage = "kept";
    weekly.currentPage = 2;
    weekly.pageCount = 3;
    weekly.totalCount = 60;
    weekly.userZelvo = 12;
    ASSERT_TRUE(deliver(ServerRequest::SCORES_WEEKLY, R"({"data":[{"user_id":"x1","zelvo":"5"}]})"));
    EXPECT_EQ(weekly.nextPage, "kept");
    EXPECT_EQ(weekly.currentPage, 2);
    EXPECT_EQ(weekly.userZelvo, 12);
    // Just the served row: no own row joins on what still stands as page 2 of 3.
    ASSERT_EQ(weekly.rows.size(), 1u);
    // "x1" is no number and the id becomes NaN, which EXPECT_EQ could not match; the text "5"
    // below does convert.
    EXPECT_TRUE(std::isnan(weekly.rows[0]->id())) << "a row without a game id";
    EXPECT_EQ(weekly.rows[0]->zelvo(), 5);
    // A `_links` without "next" ends the paging.
    ASSERT_TRUE(deliver(ServerRequest::SCORES_WEEKLY, R"({"_links":{"self":{"href":"x"}},"data":[]})"));
    // A missing `_links` kept the old address, while one that is present but lacks "next" clears
    // it.
    EXPECT_EQ(weekly.nextPage, "");
}

TEST_F(ScoreAnswersTest, TheFriendsBoardMovesThePlayersRowToItsPositionAndNeverDoublesIt) {
    struct Case {
        Json position;
        std::vector<double> order;
    };
    // Positions count from 1 over the rows 1, 2, PLAYER, 3. Position 2 moves him to index 1, and 6
    // lies past the four rows and puts him at the end. With 0 and -1 the row stays where the
    // answer had it.
    const std::vector<Case> cases = {
        {2, {1, PLAYER, 2, 3}}, {3, {1, 2, PLAYER, 3}}, {0, {1, 2, PLAYER, 3}},
        {6, {1, 2, 3, PLAYER}}, {-1, {1, 2, PLAYER, 3}}, {1, {PLAYER, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position.dump());
        // Without a new board the four rows of the previous case would still be there.
        board(BoardId::Friends) = Scores::Board{};
        page(BoardId::Friends, 1, 1, 4, rows({1, 2, PLAYER, 3}), {{"current_user_position", c.position}});
        // Comparing the full order also proves that his row occurs exactly once.
        EXPECT_EQ(ids(BoardId::Friends), c.order);
    }
    // The friends board adds no row of its own for a player it does not list.
    board(BoardId::Friends) = Scores::Board{};
    page(BoardId::Friends, 1, 1, 2, rows({1, 2}));
    EXPECT_EQ(ids(BoardId::Friends), (std::vector<double>{1, 2}));
}

TEST_F(ScoreAnswersTest, TheDaysPrizeAmuletStaysUntilAnAnswerBringsAnother) {
    page(BoardId::Daily, 1, 1, 1, rows({1}), {{"good_zelvo_amulet", {{"id", 33}, {"type_amulet", 3}}}});
    // Held here so that the later checks can ask for the very same object, not just an equal id.
    const auto prize = MainServerVars::scores().mDailyAmulet();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->id(), 33);
    // A null prize and a missing key are both tried; neither may clear the stored one.
    page(BoardId::Daily, 1, 1, 1, rows({1}), {{"good_zelvo_amulet", nullptr}});
    page(BoardId::Daily, 1, 1, 1, rows({1}));
    EXPECT_EQ(MainServerVars::scores().mDailyAmulet(), prize);
    // The week's board never reads it.
    page(BoardId::Weekly, 1, 1, 1, rows({1}), {{"good_zelvo_amulet", {{"id", 34}}}});
    EXPECT_EQ(MainServerVars::scores().mDailyAmulet(), prize);
    // A row's "amulet" becomes its badge.
    page(BoardId::AllTime, 1, 1, 1, Json::array({Json{{"user_id", 3}, {"amulet", {{"id", 43}}}}, Json{{"user_id", 4}, {"amulet", nullptr}}}));
    ASSERT_TRUE(board(BoardId::AllTime).rows[0]->newAmulet());
    EXPECT_EQ(board(BoardId::AllTime).rows[0]->newAmulet()->id(), 43);
    // A null "amulet" leaves the row without a badge instead of giving it an empty one.
    EXPECT_EQ(board(BoardId::AllTime).rows[1]->newAmulet(), nullptr);
}

}  // namespace
}  // namespace zelvo
