// The leaders block of a live tournament item on the virtual clock, with the real tournament
// record and status hub and the live server played by the test: where the player's own row goes
// (with and without a running round, of this tournament or another), the rows' places and
// layout, the panel's height, and the live top three that draws and redraws the block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/tournament/ui/LeadersItem.h"
#include "gameViews/tournament/windows/tournaments/live/LeadersBlockComponent.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "ui/components/draw/RectangleDrawer.h"

namespace zelvo::test {
namespace {

using Rows = std::vector<std::string>;

// One entry of a top three as the server sends it: the user nested, points and place beside it.
// The place given here isn't what the row shows: the last case of the table below has "Cid" with
// place 3 in the second row, and it is drawn as "2 Cid 200".
Json entry(int id, const std::string& name, int points, int place) {
    return {{"user", {{"username", name}, {"user_id", id}, {"avatar", ""}, {"facebook_id", ""}}},
            {"tournament_zelvo", points},
            {"best_position", place}};
}
// Three other players, so every starred row made from this list is either added by the block, put
// in another's stead or marked by position alone.
Json topThree() { return Json::array({entry(21, "Ann", 500, 1), entry(22, "Bob", 300, 2), entry(23, "Cid", 200, 3)}); }
// The same list with the current player, id 7, in Bob's stead. His 320 points differ from the 12
// the rounds carry, which tells a row that was kept and highlighted from one that was rebuilt out
// of the round.
Json mineSecond() { return Json::array({entry(21, "Ann", 500, 1), entry(7, "Rob", 320, 2), entry(23, "Cid", 200, 3)}); }

class LeadersBlockTest : public TournamentFixture {
protected:
    // Static, so gtest runs it once before the first test of the suite and not before each one.
    static void SetUpTestSuite() { loadGeneratedArt(); }
    void SetUp() override {
        TournamentFixture::SetUp();
        // An own row that the block adds takes its name from the current player and not from the
        // live record, so the expected rows read "Rob" only because of this line.
        current()->name("Rob");
    }
    void TearDown() override {
        // Runs before the fixture takes down what the block listens to. The table test has already
        // disposed its last block when this is reached, so dispose has to bear a second call; the
        // last test leaves no block at all, hence the check.
        if (block) block->dispose();
        block.reset();
        TournamentFixture::TearDown();
    }

    // A live record of tournament 41 as the live list sends it; `extra` adds or replaces keys.
    static std::shared_ptr<Json> liveRecord(Json extra) {
        // Shared and not copied, because the block writes a new top three into the record it was
        // given and the tests read it back from here.
        auto record = std::make_shared<Json>(Json{{"id", 41}, {"title", "Spring cup"}, {"time_left", 5000}, {"top_3", topThree()}});
        // Keys are replaced whole and not merged: a "top_3" in `extra` takes the place of all
        // three default entries, even when it is shorter or empty.
        for (const auto& [key, value] : extra.items()) (*record)[key] = value;
        return record;
    }
    // The previous block is dropped without being disposed, so a test that makes several has to
    // dispose each one first.
    void make(std::shared_ptr<Json> record) {
        block = std::make_shared<LeadersBlockComponent>();
        block->init(std::move(record));
    }
    // The rows as "place name points", the place marked "*" when highlighted.
    Rows shown() const {
        Rows out;
        // Reads the text objects of the rows and not the record, so the tests compare what is
        // drawn. The order is that of the block's rows, which makes a misplaced row visible too.
        for (const auto& row : block->rows())
            out.push_back(std::to_string(row->place()) + (row->isSelected() ? "*" : "") + " " + row->nameText()->text() + " " +
                          row->pointsText()->text());
        return out;
    }
    // Sends the update through the live server, so it passes the channel and the block's own check
    // of the id. The default 41 is the id liveRecord gives; another number makes it an update of
    // some other tournament.
    void top3(Json rows, int tournament = 41) {
        liveServer.emit("change_top_3_tournament", Json::array({Json{{"tournament_id", tournament}, {"top3", std::move(rows)}}}));
    }

    std::shared_ptr<LeadersBlockComponent> block;
};

// In the case names "c" is the round's current_position and "b" its best_position. The points are
// chosen to show their source: where the record has second_count_zelvo 40 and the round 33, the
// own row must read 33, so the record's key only switches the rule while the round gives the
// number.
TEST_F(LeadersBlockTest, TheOwnRowGoesWhereThePlacesSay) {
    struct Case {
        const char* what;
        Json record;  // keys of the live record
        Json round;   // keys of the running round; null: none runs
        Rows rows;
    };
    // A null Json is not an object, so the loop skips the join and the player has no round.
    const Json none = nullptr;
    const std::vector<Case> cases = {
        {"a round without second_count_zelvo, c 2 b 1 on another's entry: replaced",
         {{"current_round_count", 1}},
         {{"current_position", 2}, {"best_position", 1}, {"second_count_zelvo", 12}},
         {"1 Ann 500", "2* Rob 12", "3 Cid 200"}},
        {"c 2 on his own entry: highlighted where it stands",
         {{"current_round_count", 1}, {"top_3", mineSecond()}},
         {{"current_position", 2}, {"best_position", 2}, {"second_count_zelvo", 12}},
         {"1 Ann 500", "2* Rob 320", "3 Cid 200"}},
        {"c 5: a fourth row numbered 5",
         {{"current_round_count", 1}},
         {{"current_position", 5}, {"best_position", 5}, {"second_count_zelvo", 12}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "5* Rob 12"}},
        {"c 0, before the first ranking: no own row",
         {{"current_round_count", 1}},
         {{"current_position", 0}, {"best_position", 0}, {"second_count_zelvo", 0}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200"}},
        {"c 3 beyond a list of two: no own row",
         {{"current_round_count", 1}, {"top_3", Json::array({entry(21, "Ann", 500, 1), entry(22, "Bob", 300, 2)})}},
         {{"current_position", 3}, {"best_position", 3}, {"second_count_zelvo", 12}},
         {"1 Ann 500", "2 Bob 300"}},
        {"second_count_zelvo, b 2 and c 5: appended",
         {{"current_round_count", 2}, {"second_count_zelvo", 40}},
         {{"current_position", 5}, {"best_position", 2}, {"second_count_zelvo", 33}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "5* Rob 33"}},
        {"second_count_zelvo, b 1 and c 2: takes place 2",
         {{"current_round_count", 2}, {"second_count_zelvo", 40}},
         {{"current_position", 2}, {"best_position", 1}, {"second_count_zelvo", 33}},
         {"1 Ann 500", "2* Rob 33", "3 Cid 200"}},
        {"second_count_zelvo, b 1 and c 2 beyond a list of one: added at the end",
         {{"current_round_count", 2}, {"second_count_zelvo", 40}, {"top_3", Json::array({entry(21, "Ann", 500, 1)})}},
         {{"current_position", 2}, {"best_position", 1}, {"second_count_zelvo", 33}},
         {"1 Ann 500", "2* Rob 33"}},
        {"second_count_zelvo, c 2 not above b 2: the entry at b marked",
         {{"current_round_count", 2}, {"second_count_zelvo", 40}},
         {{"current_position", 2}, {"best_position", 2}, {"second_count_zelvo", 33}},
         {"1 Ann 500", "2* Bob 300", "3 Cid 200"}},
        {"second_count_zelvo, b 4: appended",
         {{"current_round_count", 2}, {"second_count_zelvo", 40}},
         {{"current_position", 6}, {"best_position", 4}, {"second_count_zelvo", 33}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "6* Rob 33"}},
        {"no round, rounds played, second in the top three: that row highlighted, none added",
         {{"current_round_count", 2}, {"best_position", 2}, {"top_3", mineSecond()}},
         none,
         {"1 Ann 500", "2* Rob 320", "3 Cid 200"}},
        {"no round, no rounds played, in the top three: nothing highlighted",
         {{"current_round_count", 0}, {"best_position", 2}, {"top_3", mineSecond()}},
         none,
         {"1 Ann 500", "2 Rob 320", "3 Cid 200"}},
        {"no round, best 7: his row with the record's points",
         {{"current_round_count", 3}, {"best_position", 7}, {"tournament_zelvo", 90}},
         none,
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "7* Rob 90"}},
        {"no round, best 7 with second_count_zelvo: those points",
         {{"current_round_count", 3}, {"best_position", 7}, {"tournament_zelvo", 90}, {"second_count_zelvo", 25}},
         none,
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "7* Rob 25"}},
        {"a round of another tournament: placed as without a round, highlighted by the record",
         {{"current_round_count", 2}, {"best_position", 2}, {"top_3", mineSecond()}},
         {{"id", 99}, {"current_position", 2}, {"best_position", 1}, {"second_count_zelvo", 12}},
         {"1 Ann 500", "2* Rob 320", "3 Cid 200"}},
        {"a round of another tournament: this tournament's own place and points",
         {{"current_round_count", 2}, {"best_position", 5}, {"tournament_zelvo", 70}},
         {{"id", 99}, {"current_position", 9}, {"best_position", 8}, {"second_count_zelvo", 12}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "5* Rob 70"}},
        {"an entry without user takes no row",
         {{"top_3", Json::array({entry(21, "Ann", 500, 1), Json{{"tournament_zelvo", 1}}, entry(23, "Cid", 200, 3)})}},
         none,
         {"1 Ann 500", "2 Cid 200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The round has to be joined before the block is made, since the rows are built within
        // init: drawn() is expected right after it, with no time passed. The round is one of
        // tournament 41 unless the case gives its own "id".
        if (c.round.is_object()) join(300, c.round);
        make(liveRecord(c.record));
        EXPECT_TRUE(block->drawn());
        EXPECT_EQ(shown(), c.rows);
        // Ends this block's listening before the next one is made, so that two blocks never answer
        // the same update.
        block->dispose();
        // Without this the round of one case would still run in the next, and the cases with
        // `none` would be placed by it.
        current()->current_tournament(nullptr);
    }
}

TEST_F(LeadersBlockTest, RowsPanelAndTitleStandInTheirPlaces) {
    // Place 5 with no round running adds the own row as a fourth one, so all four positions can be
    // checked.
    make(liveRecord({{"best_position", 5}, {"tournament_zelvo", 10}}));
    ASSERT_EQ(block->rows().size(), 4u);
    // The first three rows stand 57 apart (1, 58, 115); the fourth comes 66 after the third, at
    // 181, which sets the added row a little apart.
    const std::vector<double> tops = {1, 58, 115, 181};
    for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_EQ(block->rows()[i]->y(), tops[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(block->rows()[std::size_t(i)]->medal()) << "medal " << i + 1;
    EXPECT_EQ(block->title()->text(), "LEADERS");
    EXPECT_EQ(block->title()->width(), 235);
    EXPECT_EQ(block->title()->y(), 0);
    EXPECT_EQ(block->content()->y(), 50);
    ASSERT_TRUE(block->background());
    EXPECT_EQ(block->getChildIndex(block->background().get()), 0) << "behind everything";
    // A drawn picture reaches one pixel beyond its rectangle.
    EXPECT_EQ(block->background()->width(), 235 + 1);
    // The content starts at y 50 and the panel is the content's height plus 60, which leaves 10
    // below the rows. The sum is cut to a whole number before the extra pixel is added: a content
    // height of 230.5 would give 290 + 1 = 291.
    EXPECT_EQ(block->background()->height(), static_cast<int>(block->content()->height() + 60) + 1);
    const double fourRows = block->background()->height();

    // A shorter list redraws the panel shorter; the first three rows are numbered by their row.
    top3(Json::array({entry(21, "Ann", 500, 1)}));
    EXPECT_EQ(shown(), (Rows{"1 Ann 500", "2* Rob 10"}));
    // The own row has moved up from 181 to the second slot, and its number went from 5 to 2 with
    // it.
    EXPECT_EQ(block->rows()[1]->y(), 58);
    EXPECT_EQ(block->background()->height(), static_cast<int>(block->content()->height() + 60) + 1);
    EXPECT_LT(block->background()->height(), fourRows);
}

TEST_F(LeadersBlockTest, AnEmptyTopThreeWaitsForItsTournamentsFirstUpdate) {
    // Kept by the test as well as by the block, so that what an update writes into the record can
    // be seen.
    auto record = liveRecord({{"top_3", Json::array()}, {"best_position", 7}, {"tournament_zelvo", 64}, {"current_round_count", 2}});
    make(record);
    EXPECT_FALSE(block->drawn());
    EXPECT_EQ(block->numChildren(), 0) << "no title, no panel";
    EXPECT_TRUE(block->listening());

    // The same list that is accepted further down, so only the id 42 can be the reason why nothing
    // is drawn.
    top3(topThree(), 42);
    EXPECT_FALSE(block->drawn()) << "another tournament's update";
    // A static switch, shared by everything that uses the channel; it has to be turned on again
    // below or later updates would be lost as well.
    SoketIoClient::isEnable(false);
    top3(topThree());
    EXPECT_FALSE(block->drawn()) << "the channel is disabled";
    // The dropped update isn't kept in the record either, so the block has to be sent the list
    // again once the channel is open.
    EXPECT_TRUE((*record)["top_3"].empty());
    SoketIoClient::isEnable(true);

    top3(topThree());
    ASSERT_TRUE(block->drawn());
    EXPECT_EQ(block->title()->text(), "LEADERS");
    EXPECT_EQ(shown(), (Rows{"1 Ann 500", "2 Bob 300", "3 Cid 200", "7* Rob 64"}));
    EXPECT_EQ((*record)["top_3"], topThree()) << "kept as the record's top three";

    // Later updates redraw the rows; other tournaments' still change nothing.
    const auto firstRow = block->rows()[0];
    top3(Json::array({entry(23, "Cid", 600, 1), entry(21, "Ann", 500, 2), entry(22, "Bob", 300, 3)}));
    EXPECT_EQ(shown(), (Rows{"1 Cid 600", "2 Ann 500", "3 Bob 300", "7* Rob 64"}));
    // The test's own reference keeps the row alive after the block has let it go, which is what
    // allows asking whether it was disposed.
    EXPECT_TRUE(firstRow->disposed()) << "the old rows are freed";
    // Had this empty list been taken, only the own row would remain; four rows show that it was
    // ignored.
    top3(Json::array(), 42);
    EXPECT_EQ(block->rows().size(), 4u);
    // An update without its list empties the top three.
    liveServer.emit("change_top_3_tournament", Json::array({Json{{"tournament_id", 41}}}));
    // An empty list keeps a new block from drawing, but a block already drawn redraws with what is
    // left: the own row alone, numbered 1 in the top slot although his best place is 7.
    EXPECT_EQ(shown(), (Rows{"1* Rob 64"}));
    EXPECT_EQ(block->rows()[0]->y(), 1);
}

TEST_F(LeadersBlockTest, TheOwnRowWearsHisAmuletAndOthersTheirRecords) {
    auto good = std::make_shared<AmuletVO>();
    good->parseServerResponse(Json{{"id", 33}, {"name", "Good"}, {"type_amulet", 1}});
    current()->resources()->changeAmulet(good);
    Json top = topThree();
    top[0]["user"]["amulet"] = {{"id", 44}, {"name", "Points"}, {"type_amulet", 3}};
    make(liveRecord({{"best_position", 6}, {"top_3", top}}));
    ASSERT_EQ(block->rows().size(), 4u);
    const auto& first = block->rows()[0]->row()->player()->resources();
    EXPECT_EQ(first->amulet()->id(), 44);
    EXPECT_EQ(first->good_zelvo_amulet(), first->amulet()) << "a good-points amulet";
    // Compares the pointers, so it must be the very amulet object the current player wears and not
    // an equal one built from a record.
    EXPECT_EQ(block->rows()[3]->row()->player()->resources()->amulet(), good) << "the amulet he wears, as it is";
    // The own row shows the points and the place the block worked out for it, so neither may be
    // changed by later updates of the player.
    EXPECT_FALSE(block->rows()[3]->row()->allowUpdateZelvo());
    EXPECT_FALSE(block->rows()[3]->row()->allowUpdatePosition());
    current()->resources()->clearAmulet();
}

TEST_F(LeadersBlockTest, DisposeStopsListening) {
    auto record = liveRecord({});
    make(record);
    const auto row = block->rows()[0];
    block->dispose();
    EXPECT_FALSE(block->listening());
    EXPECT_TRUE(block->rows().empty());
    EXPECT_TRUE(row->disposed());
    // The first update meets a block that is disposed but still exists, the one after reset a
    // block the test has let go. A listener left behind would change the record in the first or
    // reach a dead object in the second.
    top3(Json::array({entry(23, "Cid", 600, 1)}));
    EXPECT_EQ((*record)["top_3"], topThree()) << "the record is left alone";
    block.reset();
    top3(Json::array({entry(23, "Cid", 600, 1)}));
}

}  // namespace
}  // namespace zelvo::test
