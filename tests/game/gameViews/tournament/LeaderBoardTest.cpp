// The in-game leaderboard on the virtual clock, with the real tournament record and status hub,
// the live server played by the test and the game screen's own spin machine: where the player's
// own row goes, the rebuilds and point count-ups held to the end of a spin, the best-ranking
// footer, the header's countdown, and the leader row record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/tournament/leaderboard/LeaderBoardComponent.h"
#include "gameViews/tournament/windows/CEndedRound.h"
#include "gameViews/tournament/leaderboard/LeaderBoardFooter.h"
#include "gameViews/tournament/leaderboard/LeaderBoardHeader.h"
#include "gameViews/tournament/leaderboard/LeaderBoardList.h"
#include "gameViews/tournament/leaderboard/LeaderBoardListItem.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo::test {
namespace {

using Rows = std::vector<std::string>;

// A top-three entry of another player (or of the player himself with id 7).
Json entry(int id, const std::string& name, int points, int place) {
    // The person sits in a nested "user" object while points and place stand beside it, so a test
    // can add fields to the person alone, or leave "user" out and keep the points.
    return {{"user", {{"username", name}, {"user_id", id}, {"avatar", ""}, {"facebook_id", ""}}},
            {"tournament_zelvo", points},
            {"best_position", place}};
}
// None of these ids is 7, so with this list the player's own row can only come from the ranking
// fields of the record and never from an entry of his own.
Json topThree() { return Json::array({entry(21, "Ann", 500, 1), entry(22, "Bob", 300, 2), entry(23, "Cid", 200, 3)}); }

// Each test joins a round with playing(), drives it through the live server helpers or the spin
// helpers, and reads the result back as text with shown(). The helpers act on whatever board the
// screen holds at that moment, so they need the tournament skin on.
class LeaderBoardTest : public TournamentSkinFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the name is given before any round is joined, so
        // each own row built later reads "Rob".
        TournamentSkinFixture::SetUp();
        current()->name("Rob");
    }

    // A running round with the tournament skin on and its leaderboard.
    std::shared_ptr<TournamentVO> playing(Json extra) {
        // The round is joined before the skin goes on, so the board is built from the fields
        // passed in `extra`. The record is returned for tests that read or change it afterwards.
        auto record = join(300, std::move(extra));
        screen->SetTournamentSkin();
        return record;
    }
    // Asked of the screen on each call, because taking the skin off leaves no board and a later
    // playing() makes another one.
    std::shared_ptr<LeaderBoardComponent> board() const { return screen->leaderBoard(); }
    // Goes through board() without a check, so the skin must be on. A test that needs a row after
    // a rebuild or after the skin is off has to copy the shared pointer first.
    const std::vector<std::shared_ptr<LeaderBoardListItem>>& rows() const { return board()->list()->rows(); }
    // The rows as "place name points", the place marked "*" when selected and "+" with the
    // best-result label.
    Rows shown() const {
        Rows out;
        // The text is taken from the labels as displayed, not from the record, so a points
        // count-up in progress shows its intermediate number. Place 2, selected, with 12 points
        // gives "2* Rob 12"; the same place with the best-result label and 320 points gives "2+
        // Rob 320".
        for (const auto& row : rows())
            out.push_back(std::to_string(row->place()) + (row->isSelected() ? "*" : "") + (row->isBestPosition() ? "+" : "") +
                          " " + row->nameText()->text() + " " + row->pointsText()->text());
        return out;
    }
    // The defaults name the joined tournament and the player himself. Tests pass another
    // tournament or user to prove that the event is ignored, or that the id plays no part.
    void ranking(int currentPlace, int best, int tournament = 41, int user = 7) {
        liveServer.emit("change_ranking",
                        Json::array({Json{{"tournament_id", tournament},
                                          {"user_id", user},
                                          {"rank", {{"current_position", currentPlace}, {"best_position", best}}}}}));
    }
    void top3(Json rows) {
        liveServer.emit("change_top_3_tournament", Json::array({Json{{"tournament_id", 41}, {"top3", std::move(rows)}}}));
    }
    // The event carries a user and an amount to add but no tournament, so the user id is all a
    // receiver can tell gains apart by.
    void gain(int points, int user = 7) {
        liveServer.emit("zelvo_balance_change", Json::array({Json{{"user_id", user}, {"add_zelvo", points}}}));
    }
    // Starts a spin; `stand` answers it and runs it to its end.
    void spin() { screen->startRotation(1); }
    // Needs a spin() before it, since it answers the latest spin. ASSERT_TRUE in a helper leaves
    // only the helper: a failed stop marks the test as failed, but the lines after stand() still
    // run.
    void stand() {
        answerSpin(lastSpin(), Answer{});
        ASSERT_TRUE(runUntilStop());
    }
    // The text object does not exist at all in a first round, so a missing one counts as hidden
    // and is checked before visible() is asked.
    bool footerShown() const {
        const auto& text = board()->footer()->text();
        return text && text->visible();
    }
};

// The own row is decided by the round count, the current and best positions and the top entries
// together. Each case gives one combination as the record the board is built from, with no live
// event involved.
TEST_F(LeaderBoardTest, TheOwnRowStandsWhereThePlacesSay) {
    struct Case {
        const char* what;
        Json record;
        Rows rows;
        bool footer;
    };
    // The player's own entry has 320 points, while the cases using this list set
    // second_count_zelvo to 12 or 40. The number shown therefore tells the source: "2* Rob 320" is
    // the entry kept in place, "6* Rob 40" is a row built from the record.
    const Json mine2 = Json::array({entry(21, "Ann", 500, 1), entry(7, "Rob", 320, 2), entry(23, "Cid", 200, 3)});
    // The last case shows that top entries are numbered by counting the rows kept: Cid's
    // best_position is 3, but with the middle entry skipped he is shown as 2. Its own row then
    // reads 3 although current_position is 5.
    const std::vector<Case> cases = {
        {"first round, cp 5: appended and numbered",
         {{"current_round_count", 1}, {"current_position", 5}, {"best_position", 5}, {"second_count_zelvo", 12}, {"top_3", topThree()}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "5* Rob 12"},
         false},
        {"first round, cp 2 on another player's entry: replaced",
         {{"current_round_count", 1}, {"current_position", 2}, {"best_position", 2}, {"second_count_zelvo", 12}, {"top_3", topThree()}},
         {"1 Ann 500", "2* Rob 12", "3 Cid 200"},
         false},
        {"first round, cp 2 on his own entry: highlighted in place",
         {{"current_round_count", 1}, {"current_position", 2}, {"best_position", 2}, {"second_count_zelvo", 12}, {"top_3", mine2}},
         {"1 Ann 500", "2* Rob 320", "3 Cid 200"},
         false},
        {"first round, cp 3 with two entries: no own row",
         {{"current_round_count", 1},
          {"current_position", 3},
          {"best_position", 3},
          {"top_3", Json::array({entry(21, "Ann", 500, 1), entry(22, "Bob", 300, 2)})}},
         {"1 Ann 500", "2 Bob 300"},
         false},
        {"first round before any ranking: no own row",
         {{"current_round_count", 1}, {"current_position", 0}, {"best_position", 0}, {"top_3", topThree()}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200"},
         false},
        {"later round, bp 2 and cp 6: the best entry labelled, the own row numbered",
         {{"current_round_count", 2}, {"current_position", 6}, {"best_position", 2}, {"second_count_zelvo", 40}, {"top_3", mine2}},
         {"1 Ann 500", "2+ Rob 320", "3 Cid 200", "6* Rob 40"},
         false},
        {"later round, bp 7 and cp 9: the footer tells #7",
         {{"current_round_count", 2}, {"current_position", 9}, {"best_position", 7}, {"second_count_zelvo", 3}, {"top_3", topThree()}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "9* Rob 3"},
         true},
        {"later round, bp 3 and cp 9: the footer hidden",
         {{"current_round_count", 2}, {"current_position", 9}, {"best_position", 3}, {"second_count_zelvo", 3}, {"top_3", topThree()}},
         {"1 Ann 500", "2 Bob 300", "3 Cid 200", "9* Rob 3"},
         false},
        {"later round, round count 0 counts as later; cp 1 on bp 1 marks the entry",
         {{"current_round_count", 0},
          {"current_position", 1},
          {"best_position", 1},
          {"top_3", Json::array({entry(7, "Rob", 900, 1), entry(22, "Bob", 300, 2)})}},
         {"1* Rob 900", "2 Bob 300"},
         false},
        {"an entry without a user is skipped and takes no number",
         {{"current_round_count", 1},
          {"current_position", 5},
          {"second_count_zelvo", 8},
          {"top_3", Json::array({entry(21, "Ann", 500, 1), Json{{"tournament_zelvo", 1}}, entry(23, "Cid", 200, 3)})}},
         {"1 Ann 500", "2 Cid 200", "3* Rob 8"},
         false},
    };
    for (const auto& c : cases) {
        // Adds the case's description to any failure below, as all cases share the same
        // assertions.
        SCOPED_TRACE(c.what);
        auto record = playing(c.record);
        // Stops here when there is no board, because shown() and footerShown() would go through a
        // null pointer.
        ASSERT_TRUE(board());
        EXPECT_EQ(shown(), c.rows);
        EXPECT_EQ(footerShown(), c.footer);
        // The text is read only when the footer is expected, since in first-round cases there is
        // no text object to read.
        if (c.footer) {
            EXPECT_NE(board()->footer()->text()->text().find("#7"), std::string::npos);
        }
        // Takes the board down so that the next case builds its own from its own record, with no
        // rows carried over.
        screen->DisableTournamentSkin(false);
        EXPECT_FALSE(board());
    }
}

TEST_F(LeaderBoardTest, RowsStandAtTheirPlacesAndTheFooterUnderThem) {
    playing({{"current_round_count", 2}, {"current_position", 9}, {"best_position", 7}, {"top_3", topThree()}});
    std::vector<double> ys;
    for (const auto& row : rows()) ys.push_back(row->y());
    // The top rows are 57 apart (1, 58, 115), while the own row comes 66 after the third, at 181.
    // That row is also the one with the dot rows checked below.
    EXPECT_EQ(ys, (std::vector<double>{1, 58, 115, 181}));
    EXPECT_EQ(board()->list()->y(), 95);
    EXPECT_EQ(board()->header()->x(), 35);
    EXPECT_EQ(board()->view()->x(), 50);
    EXPECT_EQ(board()->view()->y(), 140);
    // Compared with the list's live height instead of a fixed number, so the rule holds for any
    // number of rows.
    EXPECT_DOUBLE_EQ(board()->footer()->y(), board()->list()->y() + board()->list()->height());
    EXPECT_EQ(rows()[3]->dotRows(), 2);
    EXPECT_TRUE(rows()[3]->highlight());
    EXPECT_EQ(rows()[3]->nameText()->color(), LeadersItem::GOLD);
    EXPECT_EQ(rows()[0]->nameText()->color(), LeadersItem::NAME_WHITE);
    ASSERT_TRUE(rows()[0]->medal());
    // 57 is the distance between two top rows, so a taller medal would reach into the next one.
    EXPECT_LE(rows()[0]->medal()->height(), 57) << "the medal sits in its row";

    // The first ranking of the first round adds the own row; the footer follows the list.
    screen->DisableTournamentSkin(false);
    // With current_position 0 the board starts with three rows and no own row, which leaves room
    // to watch the fourth one arrive.
    playing({{"current_round_count", 1}, {"current_position", 0}, {"top_3", topThree()}});
    int updated = 0;
    // The listener is added after the first build, so only later changes in the number of rows are
    // counted.
    board()->list()->addEventListener(LeaderBoardList::UPDATED, [&] { ++updated; });
    const double footerBefore = board()->footer()->y();
    top3(topThree());
    // The first build counts as 1. No spin is running, so the new top three rebuilds the list at
    // once and makes it 2, yet three rows stay three rows and UPDATED is not sent.
    EXPECT_EQ(board()->list()->builds(), 2);
    EXPECT_EQ(updated, 0) << "the same number of rows";
    ranking(4, 4);
    EXPECT_EQ(shown(), (Rows{"1 Ann 500", "2 Bob 300", "3 Cid 200", "4* Rob 0"}));
    EXPECT_EQ(updated, 1);
    // The fourth row makes the list taller, and the footer has to move down with it or it would
    // cover the own row.
    EXPECT_GT(board()->footer()->y(), footerBefore);
}

TEST_F(LeaderBoardTest, NamesAreCutAfterSeventeenAndAGoodPointsAmuletIsKept) {
    // This is exactly the longest name shown whole. The second entry adds one letter, and its
    // eighteenth character is replaced by "...".
    const std::string seventeen = "Abcdefghijklmnopq";
    Json amulet = {{"id", 5}, {"type_amulet", AmuletVO::TYPE_GOOD_ZELVO}, {"small_image", ""}};
    Json first = entry(21, seventeen, 500, 1);
    first["user"]["amulet"] = amulet;
    Json second = entry(22, seventeen + "r", 300, 2);
    second["user"]["amulet"] = Json{{"id", 6}, {"type_amulet", AmuletVO::TYPE_REGULAR}};
    playing({{"current_round_count", 1}, {"current_position", 5}, {"top_3", Json::array({first, second})}});
    // Two entries and the own row. The assertion also guards the indexing below.
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0]->nameText()->text(), seventeen);
    EXPECT_EQ(rows()[1]->nameText()->text(), seventeen + "...");
    const auto& ann = rows()[0]->player()->player()->resources();
    ASSERT_TRUE(ann->amulet());
    EXPECT_EQ(ann->amulet()->type(), AmuletVO::TYPE_GOOD_ZELVO);
    // Compares the two pointers: an amulet of the good type is reachable through both getters as
    // the same object, while Bob's regular one must not appear under good_zelvo_amulet().
    EXPECT_EQ(ann->good_zelvo_amulet(), ann->amulet());
    const auto& bob = rows()[1]->player()->player()->resources();
    EXPECT_EQ(bob->amulet()->type(), AmuletVO::TYPE_REGULAR);
    EXPECT_NE(bob->good_zelvo_amulet(), bob->amulet());
}

TEST_F(LeaderBoardTest, AChangeDuringASpinRebuildsAtItsStop) {
    playing({{"current_round_count", 1}, {"current_position", 5}, {"top_3", topThree()}});
    spin();
    // Two different changes arrive in one spin, and both must wait. The build counter going from 1
    // to 2 at the stop, not to 3, shows that they share a single rebuild.
    ranking(2, 2);
    top3(Json::array({entry(22, "Bob", 700, 1), entry(21, "Ann", 500, 2), entry(23, "Cid", 200, 3)}));
    EXPECT_EQ(board()->list()->builds(), 1) << "nothing while the reels turn";
    EXPECT_EQ(shown(), (Rows{"1 Ann 500", "2 Bob 300", "3 Cid 200", "5* Rob 0"}));
    EXPECT_TRUE(board()->list()->rebuildWaiting());
    stand();
    EXPECT_EQ(board()->list()->builds(), 2);
    // Both held changes are in the result: Bob leads with 700, and the player at place 2 replaces
    // Ann's entry there, so the appended fifth row is gone.
    EXPECT_EQ(shown(), (Rows{"1 Bob 700", "2* Rob 0", "3 Cid 200"}));
    // The next spin without changes rebuilds nothing.
    spin();
    stand();
    // The stop used up the waiting rebuild. If the mark stayed set, this stop would build a third
    // time.
    EXPECT_EQ(board()->list()->builds(), 2);
}

TEST_F(LeaderBoardTest, AGainDuringASpinCountsUpAtTheStopTwentyFramesAStep) {
    playing({{"current_round_count", 1}, {"current_position", 5}, {"second_count_zelvo", 10}, {"top_3", topThree()}});
    // A copy of the shared pointer, so the same row is watched from before the spin to the end of
    // the count.
    const auto own = rows()[3];
    spin();
    gain(3);
    gain(2, 99);  // another user's gain
    EXPECT_EQ(own->pointsText()->text(), "10");
    // One waiting gain, not two: the other user's event is turned away on arrival, not at the
    // stop.
    EXPECT_EQ(own->waitingGains(), 1u);
    // At twenty frames a step, a hundred frames would be enough to reach 13 if the count did not
    // wait for the reels.
    frames(100);
    EXPECT_EQ(own->pointsText()->text(), "10") << "nothing until the reels stop";
    stand();
    ASSERT_TRUE(own->countingUp());
    // The numbers shown and the frame each came at.
    std::vector<std::string> steps{own->pointsText()->text()};
    std::vector<std::int64_t> at;
    // Three steps need about 60 frames. Running 120 leaves room to catch a count that goes past
    // 13.
    for (int f = 0; f < 20 * 6; ++f) {
        frames(1);
        if (own->pointsText()->text() != steps.back()) {
            steps.push_back(own->pointsText()->text());
            at.push_back(rt.frameCount());
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"10", "11", "12", "13"}));
    ASSERT_EQ(at.size(), 3u);
    // Only the distances between steps are fixed. The frame of the first step after the stop is
    // left open.
    EXPECT_EQ(at[1] - at[0], 20);
    EXPECT_EQ(at[2] - at[1], 20);
    EXPECT_FALSE(own->countingUp());
    EXPECT_EQ(own->player()->tournament_zelvo(), 13);
    frames(100);
    EXPECT_EQ(own->pointsText()->text(), "13");
}

TEST_F(LeaderBoardTest, TwoGainsOfOneSpinCountOnceUpToBoth) {
    playing({{"current_round_count", 1}, {"current_position", 5}, {"second_count_zelvo", 10}, {"top_3", topThree()}});
    const auto own = rows()[3];
    spin();
    // The gains of 2 and 3 are added together, so the row must count from 10 to 15 in one run,
    // showing each number once and never starting again from 10.
    gain(2);
    gain(3);
    EXPECT_EQ(own->waitingGains(), 2u);
    stand();
    EXPECT_EQ(own->waitingGains(), 0u);
    std::vector<std::string> seen;
    for (int f = 0; f < 20 * 8; ++f) {
        frames(1);
        if (seen.empty() || seen.back() != own->pointsText()->text()) seen.push_back(own->pointsText()->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "11", "12", "13", "14", "15"}));
    // The next stop brings nothing back down.
    spin();
    // Both gains were taken out at the first stop, so this one has nothing to add and no older
    // total to return to. The 60 frames that follow would show three steps if a count were
    // started.
    stand();
    frames(60);
    EXPECT_EQ(own->pointsText()->text(), "15");
}

TEST_F(LeaderBoardTest, NothingRunsAfterDispose) {
    playing({{"current_round_count", 1}, {"current_position", 5}, {"second_count_zelvo", 10}, {"top_3", topThree()}});
    // The row, its record and the list are all copied before the skin comes off, because board()
    // gives nothing afterwards.
    const auto own = rows()[3];
    const auto row = own->player();
    const auto list = board()->list();
    spin();
    // A gain and a rebuild are both left waiting when the board goes, so each has the chance to
    // fire at the stop.
    gain(3);
    ranking(2, 2);
    screen->DisableTournamentSkin(false);
    EXPECT_TRUE(own->disposed());
    EXPECT_FALSE(list->rebuildWaiting());
    // The spin outlives the board. Its stop must not start the held count, which would change
    // "10", nor the held rebuild, which would raise the build counter above 1.
    stand();
    frames(100);
    EXPECT_EQ(own->pointsText()->text(), "10");
    EXPECT_EQ(list->builds(), 1);
    EXPECT_FALSE(row->followedTournament()) << "the record let go of the tournament";
}

TEST_F(LeaderBoardTest, ARoundEndedDuringASpinStillOpensItsWindowBesideTheHeldUpdates) {
    playing({{"current_round_count", 1}, {"current_position", 1}, {"top_3", Json::array({entry(7, "Rob", 0, 1)})}});
    spin();
    // Leaves a rebuild and a gain waiting on the same stop, so the window has to open alongside
    // them.
    top3(Json::array({entry(7, "Rob", 5, 1)}));
    gain(5);
    liveServer.emit("round_end", Json::array({Json{{"best_position", 1}, {"current_position", 1}}}));
    ms(1500);
    stand();
    EXPECT_TRUE(popup<CEndedRound>()) << "the round-ended window";
    // No assertion follows: the held updates are simply given time to run while the window is
    // open.
    frames(100);
}

// The first part checks the rule by itself, with the current place first and the best place
// second. In these cases the footer shows only when the best place is below the top three and
// differs from the current one.
TEST_F(LeaderBoardTest, TheFooterFollowsThePlayersRankingOfThisTournament) {
    EXPECT_FALSE(LeaderBoardFooter::shows(7, 7));
    EXPECT_FALSE(LeaderBoardFooter::shows(9, 3));
    EXPECT_FALSE(LeaderBoardFooter::shows(2, 2));
    EXPECT_TRUE(LeaderBoardFooter::shows(9, 7));
    EXPECT_TRUE(LeaderBoardFooter::shows(10, 4));

    playing({{"current_round_count", 2}, {"current_position", 9}, {"best_position", 3}, {"top_3", topThree()}});
    EXPECT_FALSE(footerShown());
    ranking(10, 4);
    EXPECT_TRUE(footerShown());
    EXPECT_NE(board()->footer()->text()->text().find("#4"), std::string::npos);
    // A ranking of 7 and 7 would hide the footer if it were accepted, so a footer still visible
    // proves the event was ignored. The same pair is used for each refusal and at last for the one
    // that counts.
    ranking(7, 7, 42);  // another tournament
    EXPECT_TRUE(footerShown());
    ranking(7, 7, 41, 99);  // another player
    EXPECT_TRUE(footerShown());
    // The switch is static and shared by everything in the process, so it is turned on again
    // before the last ranking. EXPECT checks let the test go on to that line even if one fails.
    SoketIoClient::isEnable(false);
    ranking(7, 7);
    EXPECT_TRUE(footerShown());
    SoketIoClient::isEnable(true);
    ranking(7, 7);
    EXPECT_FALSE(footerShown());

    screen->DisableTournamentSkin(false);
    // Places 9 and 7 would satisfy shows(), so the missing text and subscription come from the
    // round count of 1 alone.
    playing({{"current_round_count", 1}, {"current_position", 9}, {"best_position", 7}, {"top_3", topThree()}});
    EXPECT_FALSE(board()->footer()->text()) << "nothing in the first round";
    EXPECT_FALSE(board()->footer()->subscribed());
}

TEST_F(LeaderBoardTest, TheHeaderCountsTheRecordsTimeLeftDown) {
    // 3601 is one second above the hour plus one tick, so the text stays at "1 hr." for 3600 and
    // changes to "59 min." at 3599.
    auto record = playing({{"time_left", 3601}, {"top_3", topThree()}});
    const auto header = board()->header();
    EXPECT_NE(header->description()->text().find("1 hr."), std::string::npos);
    EXPECT_EQ(header->title()->text(), "TOURNAMENT\nLEADERBOARD");
    ms(1000);
    EXPECT_EQ(record->time_left(), 3600);
    EXPECT_NE(header->description()->text().find("1 hr."), std::string::npos);
    ms(1000);
    EXPECT_EQ(record->time_left(), 3599);
    EXPECT_NE(header->description()->text().find("59 min."), std::string::npos);

    // Written straight into the record to jump near the end. The header counts the record's own
    // value, so the next tick goes from 1 to 0.
    record->time_left(1);
    ms(1000);
    EXPECT_NE(header->description()->text().find("0 sec."), std::string::npos);
    ms(1000);
    // The count passes zero and stops at -1, so zero is still shown for a whole second before the
    // header stops counting.
    EXPECT_EQ(record->time_left(), -1);
    const std::string last = header->description()->text();
    EXPECT_FALSE(header->counting());
    ms(5000);
    EXPECT_EQ(record->time_left(), -1) << "the count stopped below zero";
    EXPECT_EQ(header->description()->text(), last);
}

TEST(LeaderBoardHeaderText, HoursMinutesAndSeconds) {
    // The values lie around the changes of unit: 3599 is still minutes and 3600 is already an
    // hour. Units are cut, not rounded, so 3599 gives 59 minutes. Only the presence of the text is
    // checked, not the whole sentence.
    const std::vector<std::pair<double, std::string>> cases = {{3599, "59 min."}, {3600, "1 hr."}, {59, "59 sec."}, {7300, "2 hr."}};
    for (const auto& [seconds, text] : cases)
        EXPECT_NE(TimeHelper::getTimeLeftByTemplate(seconds, LeaderBoardHeader::DESCRIPTION).find(text), std::string::npos)
            << seconds;
}

// The leader row record on its own: the gains and rankings it follows.
class LeaderRowRecordTest : public LeaderBoardTest {
protected:
    // The tournament must be joined before this is called, because the row picks the one to follow
    // when it gets its first player. Both update flags are left as they are by default, which is
    // off.
    std::shared_ptr<PlayerTournamentVO> record(int id) {
        auto row = std::make_shared<PlayerTournamentVO>();
        auto player = std::make_shared<PlayerVO>();
        player->id(id);
        row->player(player);
        return row;
    }
    void events(PlayerTournamentVO& row) {
        // Records the event names in the order they arrive, so tests can compare both which events
        // came and their sequence.
        for (const char* type : {PlayerTournamentVO::EVENT_CHANGE_ZELVO, PlayerTournamentVO::EVENT_CHANGE_CURRENT_POSITION,
                                 PlayerTournamentVO::EVENT_CHANGE_BEST_POSITION, PlayerTournamentVO::EVENT_CHANGE_POSITION})
            row.addEventListener(type, [this, type] { heard_.push_back(type); });
    }
    std::vector<std::string> heard_;
};

TEST_F(LeaderRowRecordTest, GainsOnlyWithTheFlagAndForItsPlayer) {
    auto tournament = join(300);
    auto row = record(7);
    events(*row);
    EXPECT_EQ(row->followedTournament(), tournament);
    gain(5);
    EXPECT_EQ(row->tournament_zelvo(), 0) << "the flag is off: also the player's own gain is ignored";
    row->allowUpdateZelvo(true);
    gain(5);
    gain(4, 99);
    // 5 and not 10: the gain received while the flag was off is dropped, not saved up until the
    // flag is turned on. The single event heard confirms that the other player's gain announced
    // nothing.
    EXPECT_EQ(row->tournament_zelvo(), 5);
    EXPECT_EQ(heard_, (std::vector<std::string>{"event_change_zelvo"}));
}

TEST_F(LeaderRowRecordTest, ARankingOfItsPlayerAnnouncesThePositionEvenUnchanged) {
    join(300);
    auto row = record(7);
    events(*row);
    ranking(4, 4);
    EXPECT_TRUE(heard_.empty()) << "positions do not follow without the flag";
    row->allowUpdatePosition(true);
    ranking(4, 4, 55);  // the tournament is not compared
    // The first accepted ranking changes both places, so each is announced before the general
    // event. Repeating 4 and 4 below changes neither, and only the general event remains.
    EXPECT_EQ(heard_, (std::vector<std::string>{"event_change_current_position", "event_change_best_position",
                                                "event_change_position"}));
    heard_.clear();
    ranking(4, 4);
    EXPECT_EQ(heard_, (std::vector<std::string>{"event_change_position"}));
    heard_.clear();
    // Three places are sent twice, once for another player and once with the socket switched off.
    // Either one getting through would be heard and would move the position from 4 to 3.
    ranking(3, 3, 41, 99);
    SoketIoClient::isEnable(false);
    ranking(3, 3);
    SoketIoClient::isEnable(true);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(row->current_position(), 4);
}

TEST_F(LeaderRowRecordTest, FollowsTheTournamentOfItsFirstPlayerAndLetsGoAtDispose) {
    auto first = join(300);
    auto row = record(7);
    row->allowUpdateZelvo(true);
    row->allowUpdatePosition(true);
    // Joined after the row already has its player, so the row must stay with the first tournament
    // even though a newer one now exists.
    auto second = join(300, {{"id", 42}});
    row->player(std::make_shared<PlayerVO>());  // a later player subscribes nothing more
    row->player(nullptr);                       // ignored
    ASSERT_TRUE(row->player());
    EXPECT_EQ(row->followedTournament(), first);
    auto own = std::make_shared<PlayerVO>();
    // Gives the row a player with id 7 again, so the gains below match by user and only the
    // tournament sending them makes the difference.
    own->id(7);
    row->player(own);
    // Dispatched on the tournament object itself instead of through the live server, which lets
    // the test choose the sender. The second one leaves the points at 0, and the same event from
    // the first one makes them 3.
    second->dispatchEventWith(TournamentVO::CHANGE_ZELVO, false, Json{{"user_id", 7}, {"add_zelvo", 3}});
    EXPECT_EQ(row->tournament_zelvo(), 0);
    first->dispatchEventWith(TournamentVO::CHANGE_ZELVO, false, Json{{"user_id", 7}, {"add_zelvo", 3}});
    EXPECT_EQ(row->tournament_zelvo(), 3);

    // Listeners are added only now, so the gain above is not in the list and anything heard must
    // have come after dispose().
    events(*row);
    row->dispose();
    first->dispatchEventWith(TournamentVO::CHANGE_ZELVO, false, Json{{"user_id", 7}, {"add_zelvo", 3}});
    ranking(1, 1);
    EXPECT_TRUE(heard_.empty());
    // Still 3 and not 6, although the flag is on, the user matches and the sender is the
    // tournament the row used to follow.
    EXPECT_EQ(row->tournament_zelvo(), 3);
    EXPECT_FALSE(row->followedTournament());
}

}  // namespace
}  // namespace zelvo::test
