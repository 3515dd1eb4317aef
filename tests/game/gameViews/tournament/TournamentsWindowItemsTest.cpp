// The tournaments window's items on the virtual clock with the generated art: the live item (its
// first state, the switch to no more rounds, the notice, the countdowns, expiry and the defaults
// it writes), its action block (states, ranking texts, the join tap, the round countdown) and the
// archive item (its table, own row, names, times and dates).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TournamentFixture.h"
#include "game/utils/string/LongTexts.h"
#include "gameViews/tournament/ui/buttons/RedButton.h"
#include "gameViews/tournament/windows/tournaments/archive/ArchiveItemRender.h"
#include "gameViews/tournament/windows/tournaments/archive/ArchiveLeaderItem.h"
#include "gameViews/tournament/windows/tournaments/archive/LeadersListComponent.h"
#include "gameViews/tournament/windows/tournaments/archive/TitleComponent.h"
#include "gameViews/tournament/windows/tournaments/live/ActionBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/LiveItemRender.h"
#include "gameViews/tournament/windows/tournaments/live/NotificationComponent.h"
#include "gameViews/tournament/windows/tournaments/live/RulesBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/TitleBlockComponent.h"
#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "ui/components/draw/RectangleDrawer.h"

namespace zelvo::test {
namespace {

using Record = std::shared_ptr<platform::json::Json>;

// Each helper that builds a live item, an action block or an archive item also records it here, so
// a test can stop at any point and TearDown still disposes of what it made. The requests, the
// clock and the player come from the base fixture; the helpers add ready-made server records that
// a test alters key by key.
class TournamentsWindowItemsTest : public TournamentSkinFixture {
protected:
    // The base class takes its part down last, so the items and blocks are disposed of while the
    // stage and the clock they were built on are still in place. Clearing the vectors afterwards
    // drops the fixture's references.
    void TearDown() override {
        for (const auto& item : items_) item->dispose();
        for (const auto& made : blocks_) made->dispose();
        for (const auto& made : archived_) made->dispose();
        items_.clear();
        blocks_.clear();
        archived_.clear();
        TournamentSkinFixture::TearDown();
    }

    // Without extras this is a tournament with two hours left, rounds of five minutes, no place
    // for the player and a notice already closed. Extras replace whole top-level values, so a new
    // "package" would lose the old price. They can't take a key away: a test for a missing key
    // erases it from the record returned.
    static Record record(Json extra = Json::object()) {
        Json r = {{"id", 5},          {"title", "Cup"},        {"description", nullptr}, {"view_description", 1},
                  {"rules", "<p>Play.</p>"}, {"round_time", 300}, {"time_left", 7200},    {"count_user", 12},
                  {"silver_jackpot", 10000}, {"zelvo_jackpot", 500}, {"top_3", Json::array()},
                  {"package", {{"price", 500}}}, {"best_position", 0}, {"current_position", 0}, {"left_time_round", 0}};
        for (const auto& [key, value] : extra.items()) r[key] = value;
        return std::make_shared<Json>(r);
    }
    // The item is initialised before it joins the stage and stays there until TearDown. In a test
    // that loops over cases, the items of earlier cases are therefore still present while the
    // clock moves for later ones.
    std::shared_ptr<LiveItemRender> item(const Record& source) {
        auto made = std::make_shared<LiveItemRender>();
        made->init(source, {});
        director.stage().addChild(made);
        items_.push_back(made);
        return made;
    }
    // A block built here belongs to no live item and no stage. Its round countdown still advances
    // with ms(), and what it would tell its item has to be caught with a listener on the block
    // itself.
    std::shared_ptr<ActionBlockComponent> block(const Record& source) {
        auto made = std::make_shared<ActionBlockComponent>();
        made->init(source);
        blocks_.push_back(made);
        return made;
    }
    // The form is searched before the query, so a check needn't know which of the two carries the
    // parameter; if both did, the form's value would be returned.
    std::string formParam(std::size_t i, const std::string& key) const {
        for (const auto& [k, v] : fake->request(i).form)
            if (k == key) return v;
        return queryValue(fake->request(i), key);
    }
    // The result holds indices into the recorded requests in the order they were sent, ready for
    // fake->fail() or formParam(). The match is on the end of the URL, so a query after the path
    // would keep a request out.
    std::vector<std::size_t> closeRequests() const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (endsWith(fake->request(i).url, "tournaments/close-description")) found.push_back(i);
        return found;
    }
    // The points go under "tournament_zelvo" and are a different figure from the prize under
    // "zelvo_win": a default entry has 100 points whatever it has won.
    static Json entry(int userId, const std::string& name, int position, int silver, int zelvo, int points = 100) {
        return {{"user", {{"user_id", userId}, {"username", name}, {"avatar", ""}, {"facebook_id", ""}}},
                {"position", position},
                {"tournament_zelvo", points},
                {"silver_win", silver},
                {"zelvo_win", zelvo}};
    }
    // The winners' user ids 101 to 103 are not the player's, and a best position of 0 stands for
    // no place, so the default gives a table of three rows with none highlighted.
    static Json archived(Json extra = Json::object()) {
        Json r = {{"title", "Old cup"},
                  {"round_time", 300},
                  {"count_user", 40},
                  {"end_at", 1800000000},
                  {"top_3", {entry(101, "Ann", 1, 5000, 250), entry(102, "Bob", 2, 3000, 150), entry(103, "Cid", 3, 2000, 100)}},
                  {"best_position", 0}};
        for (const auto& [key, value] : extra.items()) r[key] = value;
        return r;
    }
    // The archive item is given plain JSON, not the shared pointer a live item takes, and it isn't
    // put on the stage.
    std::shared_ptr<ArchiveItemRender> archiveItem(const Json& source) {
        auto made = std::make_shared<ArchiveItemRender>();
        made->init(source);
        archived_.push_back(made);
        return made;
    }

    // These shared pointers keep what the helpers made alive even when a test has let go of its
    // own reference, which TearDown needs in order to dispose of it.
    std::vector<std::shared_ptr<LiveItemRender>> items_;
    std::vector<std::shared_ptr<ActionBlockComponent>> blocks_;
    std::vector<std::shared_ptr<ArchiveItemRender>> archived_;
};

// The live item.

TEST_F(TournamentsWindowItemsTest, NoMoreRoundsFromTheStartWhenARoundNoLongerFits) {
    // The margin is the seconds left beyond one full round. With rounds of 300 seconds, a margin
    // of 179 gives a time left of 479 and one of 180 gives 480.
    struct Case {
        double margin;
        bool running;
        int state;
    };
    // The limit itself still allows a round: at 480 seconds left the block offers the join or
    // shows the running round, at 479 it is expired. A running round doesn't change that for an
    // item built below the limit.
    const std::vector<Case> cases = {
        {179, false, ActionBlockComponent::TOURNAMENT_EXPIRED},
        {179, true, ActionBlockComponent::TOURNAMENT_EXPIRED},
        {180, false, ActionBlockComponent::NO_JOINED},
        {180, true, ActionBlockComponent::IN_TOURNAMENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.margin) + (c.running ? " running" : ""));
        // The round joined in one case would still be current in the next, and the item looks at
        // it while it is being built, so each case starts without one.
        current()->current_tournament(nullptr);
        if (c.running) join(100);
        const auto live = item(record({{"time_left", 300 + c.margin}}));
        EXPECT_EQ(live->actionBlock()->state(), c.state);
        if (c.state == ActionBlockComponent::TOURNAMENT_EXPIRED) {
            EXPECT_NE(live->actionBlock()->expiredField()->text().find("No more rounds for this tournament."), std::string::npos);
        }
    }
}

// Both items start at 481 seconds, one second above the limit of 480 for rounds of 300. The first
// tick lands on the limit, the second goes below it during a running round, and the third comes
// after that round has ended. The two items differ in being built before and after the join.
TEST_F(TournamentsWindowItemsTest, TheSwitchToNoMoreRoundsComesOnTheTickThatCrossesOnlyWithoutARunningRound) {
    const auto idle = item(record({{"time_left", 300 + 181}}));
    auto round = join(100);
    const auto playing = item(record({{"time_left", 300 + 181}, {"best_position", 3}}));
    // With no round current, nothing but the time can hold the idle item back on this tick, so its
    // unchanged state shows that 480 is still enough.
    current()->current_tournament(nullptr);
    ms(1000);
    EXPECT_EQ(idle->actionBlock()->state(), ActionBlockComponent::NO_JOINED) << "180 left";
    // The same round is put back before the tick to 479. That tick would switch the idle item if
    // the round weren't running, although the item was built without one.
    current()->current_tournament(round);
    ms(1000);
    EXPECT_EQ(idle->actionBlock()->state(), ActionBlockComponent::NO_JOINED) << "a running round holds the switch back";
    EXPECT_EQ(playing->actionBlock()->state(), ActionBlockComponent::IN_TOURNAMENT);
    // The record stays current with no time left: what counts as running is the round's remaining
    // time, not merely that a current tournament is set.
    round->left_time_round(0);  // the round has ended
    ms(1000);
    EXPECT_EQ(idle->actionBlock()->state(), ActionBlockComponent::TOURNAMENT_EXPIRED);
    EXPECT_EQ(playing->actionBlock()->state(), ActionBlockComponent::TOURNAMENT_EXPIRED) << "on the first tick after the round";
    // Three ticks have brought 481 down to 478 seconds, which is 7 minutes and 58 seconds; the
    // message gives the whole minutes.
    EXPECT_NE(idle->actionBlock()->expiredField()->text().find("You can join a new tournament in 7 min."), std::string::npos)
        << idle->actionBlock()->expiredField()->text();
    EXPECT_FALSE(playing->actionBlock()->countdownTicking());
}

// A server's title, rules and notice of 10,000 characters, plain and as markup: every field of
// the live item and of the archive item is cut to its width or its lines, lays out a few
// hundred characters and draws a picture of its box; the rules and the notice stay within the
// list's height.
TEST_F(TournamentsWindowItemsTest, TextsOf10000CharactersAreCutToTheirFields) {
    // The plain unit tests cutting of ordinary words, the markup unit adds tags, an entity and
    // line breaks that must survive or be dropped without unbounding the layout.
    for (const std::string& unit : {std::string("Spin to win "), std::string("<b>Spin</b> &amp; <i>win</i><br>")}) {
        SCOPED_TRACE(unit);
        const std::string text = test::longText(10000, unit);
        // The 0 under "view_description" is needed here: with the default of 1 the item would have
        // no notice, and its long text would never be laid out.
        const auto source =
            record({{"title", text}, {"rules", text}, {"description", text}, {"view_description", 0}});
        const auto live = item(source);
        test::expectTextsBounded(*live, "live item", 3000, 500);
        ASSERT_TRUE(live->notice());
        EXPECT_LE(live->notice()->panelHeight(), 500);
        ASSERT_TRUE(live->rulesBlock());
        EXPECT_LE(live->rulesBlock()->height(), 500 + 1);
        test::expectTextsBounded(*archiveItem(*source), "archive item", 3000, 500);
    }
}

// A notice takes two things: "view_description" of 0 and a description that is there and isn't
// null. An empty string counts as there, so it gives a notice too. Whether a notice exists then
// decides where the other blocks stand.
TEST_F(TournamentsWindowItemsTest, TheNoticeForEachDescription) {
    struct Case {
        const char* what;
        Json extra;
        bool notice;
    };
    Json missing = {{"view_description", 0}};
    const std::vector<Case> cases = {
        {"closed before", {{"view_description", 1}, {"description", "Hello"}}, false},
        {"null", {{"view_description", 0}, {"description", nullptr}}, false},
        {"missing", missing, false},
        {"empty", {{"view_description", 0}, {"description", ""}}, true},
        {"text", {{"view_description", 0}, {"description", "Hello <b>players</b>"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = record(c.extra);
        // record() itself puts in a null description, so leaving the key out of the extras would
        // only repeat the null case. It has to be erased from the finished record.
        if (std::string(c.what) == "missing") source->erase("description");
        const auto live = item(source);
        EXPECT_EQ(static_cast<bool>(live->notice()), c.notice);
        // The blocks move down by the panel's height and a gap of 10: a panel of 40 would lower
        // each of them by 50. Without a notice they stand at their plain positions and the title
        // at 0.
        const double shift = c.notice ? live->notice()->panelHeight() + 10 : 0;
        EXPECT_EQ(live->infoContainer()->y(), LiveItemRender::INFO_Y + shift);
        EXPECT_EQ(live->actionContainer()->y(), LiveItemRender::ACTION_Y + shift);
        EXPECT_EQ(live->leadersContainer()->y(), LiveItemRender::LEADERS_Y + shift);
        EXPECT_EQ(live->titleContainer()->y(), shift);
    }
}

// The order under test is tap, fade, removal. The request and the "updated" event come once the
// fade is done, and the blocks must be back in place by then.
TEST_F(TournamentsWindowItemsTest, ClosingTheNoticeSendsOneRequestAndMovesTheBlocksBackUp) {
    const auto live = item(record({{"view_description", 0}, {"description", "A long notice<br>on two lines"}}));
    ASSERT_TRUE(live->notice());
    const double noticeHeight = live->notice()->panelHeight();
    EXPECT_EQ(live->actionContainer()->y(), LiveItemRender::ACTION_Y + noticeHeight + 10);
    int updated = 0;
    live->addEventListener(LiveItemRender::UPDATED, [&] { ++updated; });
    const auto button = live->notice()->closeButton();
    button->dispatchEventWith(platform::controls::Button::TRIGGERED);
    // This second tap arrives before a single frame has passed, while the first one's fade is
    // still to run. It must neither start another fade nor lead to a second request.
    button->dispatchEventWith(platform::controls::Button::TRIGGERED);
    // The fade is caught from both sides: after 5 frames the notice is still there and nothing has
    // been sent, after 15 in all it is gone and the request is out.
    frames(5);
    EXPECT_TRUE(live->notice()) << "still fading";
    EXPECT_TRUE(closeRequests().empty());
    frames(10);
    EXPECT_FALSE(live->notice());
    ASSERT_EQ(closeRequests().size(), 1u);
    EXPECT_EQ(formParam(closeRequests()[0], "tournament_id"), "5");
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(live->actionContainer()->y(), LiveItemRender::ACTION_Y);
    EXPECT_EQ(live->infoContainer()->y(), LiveItemRender::INFO_Y);
    // The rules have no fixed place of their own: they follow the bottom of the action block with
    // a gap of 5, so a change in that block's height moves them as well.
    EXPECT_EQ(live->rulesContainer()->y(), live->actionContainer()->y() + live->actionContainer()->height() + 5);
    // The request fails after the notice has already gone. Running the posted work gives the item
    // the chance to react before the check that the notice doesn't come back.
    fake->fail(closeRequests()[0]);
    rt.runPosted();
    EXPECT_FALSE(live->notice()) << "a failed close changes nothing";
}

// Reaching 0 isn't yet expiry; it takes one more tick. An item with 3 seconds left is silent at
// 3999 ms and reports at 4000, and one with 0 left reports at 1000 and not while it is being
// built.
TEST_F(TournamentsWindowItemsTest, ExpiryComesTimeLeftPlusOneSecondAfterBuilding) {
    for (const double timeLeft : {0.0, 3.0}) {
        SCOPED_TRACE(timeLeft);
        const auto live = item(record({{"time_left", timeLeft}}));
        int expired = 0;
        live->addEventListener(LiveItemRender::EXPIRED, [&] { ++expired; });
        ms(static_cast<std::int64_t>(timeLeft) * 1000 + 999);
        EXPECT_EQ(expired, 0);
        ms(1);
        EXPECT_EQ(expired, 1);
        ms(5000);
        EXPECT_EQ(expired, 1) << "no tick after expiry";
        EXPECT_FALSE(live->ticking());
    }
}

TEST_F(TournamentsWindowItemsTest, TheTitlesCountdownInHoursThenMinutesThenSeconds) {
    struct Case {
        double seconds;
        const char* time;
    };
    // The largest unit that fits is used and cut down to a whole number. There is no unit above
    // hours, so 93600 seconds read as 26 hours, and 3599 seconds give 59 minutes although one
    // second more would be an hour.
    const std::vector<Case> cases = {{93600, "26hr."}, {3600, "1hr."}, {3599, "59min."}, {60, "1min."}, {59, "59sec."}, {0, "0sec."}};
    for (const auto& c : cases) {
        EXPECT_EQ(TitleBlockComponent::resultLine(c.seconds),
                  std::string("Final result will be announced in <font color=\"#ff0000\">") + c.time + "</font>");
    }
    // Two ticks take 3601 to 3599 and so across the hour, which changes the unit in a title
    // already on show and not just in the static function.
    const auto live = item(record({{"time_left", 3601}}));
    EXPECT_EQ(live->titleBlock()->description()->text(), TitleBlockComponent::resultLine(3601));
    ms(2000);
    EXPECT_EQ(live->titleBlock()->description()->text(), TitleBlockComponent::resultLine(3599)) << "the minutes after the last hour";
    EXPECT_TRUE(live->titleBlock()->iconLive());
}

// The item fills in what the server left out, in the caller's own record and not in a copy.
// Whoever holds that record sees the defaults afterwards.
TEST_F(TournamentsWindowItemsTest, DefaultsAreWrittenIntoTheSharedRecord) {
    auto source = record();
    source->erase("count_user");
    source->erase("rules");
    // A missing "view_description" becomes 0, which means the notice hasn't been closed, so
    // together with the description set below it the item shows a notice.
    source->erase("view_description");
    (*source)["description"] = "Hi";
    const auto live = item(source);
    EXPECT_EQ((*source)["count_user"], 0);
    EXPECT_EQ((*source)["rules"], "");
    EXPECT_EQ((*source)["view_description"], 0);
    EXPECT_EQ(live->source(), source) << "one record shared by the item and its blocks";
    EXPECT_TRUE(live->notice());
    EXPECT_TRUE(live->leadersBlock());
    EXPECT_EQ(live->leadersContainer()->x(), LiveItemRender::LEADERS_X);
}

// The action block.

TEST_F(TournamentsWindowItemsTest, TheActionBlocksFirstState) {
    struct Case {
        const char* what;
        Json extra;
        bool running;
        int state;
    };
    // The cases go down the order of precedence. Too little time beats all else: 479 is one second
    // short of a round of 300 and 180 more. Next comes a running round, then a place, and without
    // any of these the player hasn't joined. Either kind of place will do, and 0 is no place.
    const std::vector<Case> cases = {
        {"too little time, even with a place and a round", {{"time_left", 479}, {"best_position", 2}}, true,
         ActionBlockComponent::TOURNAMENT_EXPIRED},
        {"a running round", {{"best_position", 0}}, true, ActionBlockComponent::IN_TOURNAMENT},
        {"a best place", {{"best_position", 2}}, false, ActionBlockComponent::SECOND_ROUND},
        {"a current place", {{"current_position", 9}}, false, ActionBlockComponent::SECOND_ROUND},
        {"none", Json::object(), false, ActionBlockComponent::NO_JOINED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ActionBlockComponent::firstState(*record(c.extra), c.running), c.state);
    }
    // The block finds out by itself whether a round is running, from the current player. That
    // player must have none for the two blocks below to show their join buttons.
    current()->current_tournament(nullptr);
    const auto fresh = block(record());
    ASSERT_TRUE(fresh->joinButton());
    EXPECT_EQ(fresh->joinButton()->label(), "JOIN TOURNAMENT");
    EXPECT_EQ(fresh->feeField()->y(), 64);
    EXPECT_EQ(fresh->feeField()->text(), "<font color=\"#999999\">Participation fee:</font> 500 silver coins");
    EXPECT_EQ(fresh->separator()->y(), 100);
    // With a place but no running round the ranking panel comes above the button, so the button is
    // placed from the panel's height and its label changes.
    const auto again = block(record({{"best_position", 2}}));
    EXPECT_EQ(again->joinButton()->label(), "PLAY NEW ROUND");
    EXPECT_EQ(again->joinButton()->y(), ActionBlockComponent::ONE_LINE_PANEL + 10);
    EXPECT_EQ(again->rankField()->text(), "Your best ranking: #2");
}

TEST_F(TournamentsWindowItemsTest, TheRankingTexts) {
    struct Case {
        int current;
        int best;
        bool running;
        const char* text;
        double panel;
    };
    // During a round the current place is shown, and the best one is added when it is better, that
    // is, a smaller number: 4 against 2 gives two lines and the taller panel, 2 against 4 or equal
    // places give one. Without a round only the best place is shown, and a missing one reads as 0.
    const std::vector<Case> cases = {
        {4, 2, true, "Your current ranking: #4<br>Your best ranking: #2", 80},
        {2, 4, true, "Your current ranking: #2", 41},
        {4, 4, true, "Your current ranking: #4", 41},
        {6, 0, false, "Your best ranking: #0", 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        current()->current_tournament(nullptr);
        if (c.running) join(100);
        Json extra = {{"current_position", c.current}};
        if (c.best) extra["best_position"] = c.best;
        else extra.erase("best_position");
        auto source = record(extra);
        // record() supplies a best position of 0, so for the case without one the key is taken out
        // of the finished record. The current place of 6 still gives the block a ranking to show.
        if (!c.best) source->erase("best_position");
        const auto made = block(source);
        ASSERT_TRUE(made->rankField());
        EXPECT_EQ(made->rankField()->text(), c.text);
        EXPECT_EQ(made->rankPanelHeight(), c.panel);
    }
}

// The block only announces the wish to join, and it does so once. Its button stays disabled after
// the first tap, so a second join from the same block can't begin.
TEST_F(TournamentsWindowItemsTest, TwoTapsGiveOneWillJoin) {
    const auto made = block(record());
    int wishes = 0;
    made->addEventListener(ActionBlockComponent::WILL_JOIN, [&] { ++wishes; });
    made->joinButton()->dispatchEventWith(platform::controls::Button::TRIGGERED);
    made->joinButton()->dispatchEventWith(platform::controls::Button::TRIGGERED);
    EXPECT_EQ(wishes, 1);
    EXPECT_FALSE(made->joinButton()->isEnabled());
}

TEST_F(TournamentsWindowItemsTest, TheRoundCountdownFollowsTheRoundAndStopsAtItsLastValue) {
    // The round has to be joined before the block is built, because the block chooses its state
    // then.
    auto round = join(125);
    const auto made = block(record({{"left_time_round", 125}, {"current_position", 3}, {"best_position", 3}}));
    ASSERT_EQ(made->state(), ActionBlockComponent::IN_TOURNAMENT);
    EXPECT_EQ(made->countdownField()->text(), ActionBlockComponent::countdownText(125));
    // The line above compares the block with its own formatting function. This literal fixes the
    // format itself: 125 seconds are 02:05, with both parts padded to two digits.
    EXPECT_EQ(made->countdownField()->text(), "Time left in your Round: <font color=\"#ff0000\" size=\"16\"><b>02:05</b></font>");
    EXPECT_EQ(made->inRoundField()->text(), "Your are in the tournament");
    // Current and best place are both 3, so the ranking takes one line and a panel of 41. With the
    // 25 above it and the gap of 5 the countdown stands at 71.
    EXPECT_EQ(made->countdownField()->y(), 25 + 41 + 5);
    // The jump from 125 to 118 is more than a second's worth, so a block that counted down on its
    // own would show 124 and fail here.
    round->left_time_round(118);
    ms(1000);
    // The round's record counts itself down; the block writes what it holds at each tick.
    const double shown = round->left_time_round();
    EXPECT_LE(shown, 118);
    EXPECT_EQ(made->countdownField()->text(), ActionBlockComponent::countdownText(shown));
    // A round with no time left isn't written out: the field keeps the last text instead of
    // changing to 00:00.
    round->left_time_round(0);
    ms(3000);
    EXPECT_EQ(made->countdownField()->text(), ActionBlockComponent::countdownText(shown)) << "the last value shown";

    // Changing the state takes the old state's fields away, so their getters return null, and the
    // countdown stops with them.
    made->setState(ActionBlockComponent::TOURNAMENT_EXPIRED);
    EXPECT_FALSE(made->countdownField());
    EXPECT_FALSE(made->inRoundField());
    EXPECT_FALSE(made->rankField());
    EXPECT_FALSE(made->rankPanel());
    EXPECT_FALSE(made->countdownTicking());
    // Null getters alone wouldn't reveal a display object left behind among the children. The loop
    // therefore allows nothing but the expired text and the separator.
    for (int i = 0; i < made->numChildren(); ++i) {
        const auto* child = made->getChildAt(i).get();
        EXPECT_TRUE(child == made->expiredField().get() || child == made->separator().get());
    }
    EXPECT_EQ(made->separator()->y(), 110);
}

// The archive item.

TEST_F(TournamentsWindowItemsTest, TheArchiveTableForAWinnerA57thPlaceAndAStranger) {
    struct Case {
        const char* what;
        Json source;
        std::size_t rows;
        int selected;  // the row highlighted, -1 none
    };
    // The winner's case gives the second entry the player's user id, 7, so the player's row is
    // already in the table: row 1 is highlighted and no fourth row is added.
    Json won = archived({{"best_position", 2}});
    won["top_3"][1]["user"]["user_id"] = 7;
    // A place beyond the three winners adds a highlighted fourth row, built from the record's own
    // place and points. A best position of 0 or null means the player didn't take part, so the
    // winners stand alone.
    const std::vector<Case> cases = {
        {"won", won, 3, 1},
        {"57th", archived({{"best_position", 57}, {"tournament_zelvo", 480}}), 4, 3},
        {"not joined", archived(), 3, -1},
        {"not joined, no place", archived({{"best_position", nullptr}}), 3, -1},
    };
    // The archive record has no name for the player, so the fourth row takes it from the current
    // player.
    current()->name("Rob");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto made = archiveItem(c.source);
        const auto& rows = made->table()->rows();
        ASSERT_EQ(rows.size(), c.rows);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->isSelected(), static_cast<int>(i) == c.selected) << i;
        EXPECT_EQ(rows[0]->y(), 0);
        EXPECT_EQ(rows[1]->y(), 62);
        EXPECT_EQ(rows[2]->y(), 124);
        EXPECT_TRUE(rows[0]->silverText());
        EXPECT_EQ(rows[0]->silverText()->text(), "5000");
        EXPECT_EQ(rows[0]->zelvoText()->text(), "250");
        EXPECT_EQ(made->table()->x(), 50);
        EXPECT_EQ(made->table()->y(), 100);
        ASSERT_TRUE(made->table()->closingLine());
        // The line's -50 cancels the table's x of 50, so it begins at the item's left edge while
        // the rows stay indented.
        EXPECT_EQ(made->table()->closingLine()->x(), -50);
        if (c.rows == 4) {
            const auto& own = rows[3];
            // Three rows 62 apart end at 186, so the player's own row at 195 stands 9 px further
            // down than a fourth winner would.
            EXPECT_EQ(own->y(), 195);
            EXPECT_EQ(own->place(), 57);
            EXPECT_EQ(own->placeText()->text(), "57");
            EXPECT_EQ(own->nameText()->text(), "Rob");
            EXPECT_EQ(own->pointsText()->text(), "480");
            EXPECT_FALSE(own->silverText());
            EXPECT_FALSE(own->zelvoText());
        }
    }
}

// A name of 17 characters is shown whole; one of 18 is cut to its first 17 and three dots. The
// lengths sit on either side of that limit.
TEST_F(TournamentsWindowItemsTest, ArchiveRowsNamesAndAmounts) {
    Json source = archived();
    source["top_3"][0]["silver_win"] = 0;
    source["top_3"][0]["user"]["username"] = "Abcdefghijklmnopq";   // 17
    source["top_3"][1]["user"]["username"] = "Abcdefghijklmnopqr";  // 18
    const auto made = archiveItem(source);
    const auto& rows = made->table()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->silverText()) << "no silver won, none shown";
    EXPECT_TRUE(rows[0]->zelvoText());
    EXPECT_EQ(rows[0]->nameText()->text(), "Abcdefghijklmnopq");
    EXPECT_EQ(rows[1]->nameText()->text(), "Abcdefghijklmnopq...");

    // A null list of winners is accepted: the table has no rows, and the title block is still
    // built.
    const auto bare = archiveItem(archived({{"top_3", nullptr}}));
    EXPECT_TRUE(bare->table()->rows().empty());
    EXPECT_FALSE(bare->table()->closingLine()) << "bare headers, no closing line";
    EXPECT_TRUE(bare->titleBlock());
    EXPECT_FALSE(bare->titleBlock()->iconLive()) << "no live badge in the archive";
}

TEST_F(TournamentsWindowItemsTest, TheArchiveTitlesRoundTimeAndEndDate) {
    struct Case {
        double round;
        const char* text;
    };
    // The round time uses one unit and drops the rest, so 90 seconds read as 1 minute. The JSON
    // has no "count_user", which is shown as 0 participants.
    for (const auto& c : std::vector<Case>{{90, "1 min."}, {45, "45 sec."}, {300, "5 min."}, {7200, "2 hr."}}) {
        EXPECT_EQ(TitleComponent::descriptionText(Json{{"round_time", c.round}}),
                  std::string("Round time: <font color=\"#ffd98c\">") + c.text +
                      "</font> Participants: <font color=\"#ffd98c\">0</font>.");
    }
    // The time zone belongs to the whole process, so it is put back for the tests that follow. The
    // value is copied into a string because the pointer from getenv may no longer hold it after
    // setenv.
    const char* old = std::getenv("TZ");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // This zone is five hours behind UTC and has no daylight saving, so the expected hour depends
    // neither on the date nor on the machine. tzset makes the C library take up the new value.
    setenv("TZ", "EST5", 1);
    tzset();
    // 2015-03-03 17:00 UTC is noon five hours behind.
    EXPECT_EQ(TitleComponent::endDateText(1425402000), "Ended at 12:00 PM,\nMarch 3, 2015 (GMT-5)");
    const auto made = archiveItem(archived({{"end_at", 1425402000}, {"count_user", 40}}));
    EXPECT_EQ(made->titleBlock()->endDate()->text(), "Ended at 12:00 PM,\nMarch 3, 2015 (GMT-5)");
    EXPECT_EQ(made->titleBlock()->description()->text(),
              "Round time: <font color=\"#ffd98c\">5 min.</font> Participants: <font color=\"#ffd98c\">40</font>.");
    // A variable that wasn't set is removed again, not left empty, which would be a different
    // setting. The checks above are EXPECTs, so one that fails still lets the test reach this
    // point.
    if (saved) setenv("TZ", saved->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace zelvo::test
