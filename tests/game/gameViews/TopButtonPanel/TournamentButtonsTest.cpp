// The top panel's tournament button and its status label on the virtual clock, with the live
// server played by the test and the scripted request layer: the status answers, the two-second
// wait for the player, the live events and the hub's round events, the arrow's return, the
// disabled channel and the folded button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/TopButtonPanel/TournamentButtons.h"
#include "gameViews/TopButtonPanel/TournamentLabel.h"

namespace zelvo::test {
namespace {

using Icon = TournamentLabel::Icon;

// Each test drives the button from outside. make() puts it on the stage, playerArrives() creates
// the current player, and moving the clock by START_DELAY_MS opens the first status request. After
// that, answers go in through the scripted transport, live events through liveServer and round
// events through hub(), and shown() reads the result back as one string. status() and
// answerStatus() need a status request that is still open, so they follow ready() or an event that
// asks again.
class TournamentButtonsTest : public TournamentFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }
    void TearDown() override {
        // A test may have dropped the button itself, so the pointer can be null here. The button
        // is disposed before the base fixture goes down, because until then it still follows the
        // events.
        if (button) {
            button->removeFromParent();
            button->dispose();
        }
        button.reset();
        TournamentFixture::TearDown();
    }

    // The button as the panel makes it, and the login answer it waits for.
    void make() {
        button = std::make_shared<TournamentButtons>();
        director.stage().addChild(button);
    }
    static void playerArrives() {
        // Id 7 is also the default user of ranking(), so a ranking counts as this player's own
        // unless a case passes another id.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(Json{{"id", 7}, {"silver", 1000}, {"setting", {{"rate", 25}}}});
    }
    // Made, the player there and the two seconds gone: the first status request is open.
    void ready() {
        make();
        playerArrives();
        rt.advance(TournamentButtons::START_DELAY_MS);
    }

    // Gives positions in the transport's request list, oldest first, which is the index the answer
    // and fail calls take. Answered requests stay in the list, so tests compare counts instead of
    // expecting the list to empty.
    std::vector<std::size_t> statusRequests() const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find("tournaments/status") != std::string::npos) found.push_back(i);
        return found;
    }
    // EXPECT records the failure without stopping the test, so an index must still be returned;
    // the 0 is only a fallback.
    std::size_t lastStatus() const {
        const auto found = statusRequests();
        EXPECT_FALSE(found.empty()) << "a status request";
        return found.empty() ? 0 : found.back();
    }
    void answerStatus(const std::string& body) {
        fake->answer(lastStatus(), 200, body);
        // Runs the work the answer has posted, so the label can be checked as soon as this
        // returns.
        rt.runPosted();
    }
    void status(int best, bool available) {
        answerStatus(Json{{"data", {{"best_position", best}, {"is_available", available}}}}.dump());
    }
    // Fails the open status request and every repeat of it.
    void failStatus() {
        // A failed request may be sent again as a new one, so the newest is looked up on each
        // turn. The loop ends when that one is no longer open, and the bound of 10 keeps endless
        // repeats from hanging the test.
        for (int guard = 0; guard < 10; ++guard) {
            const std::size_t i = lastStatus();
            if (!fake->at(i).open()) break;
            fake->fail(i);
            rt.runPosted();
        }
    }

    void live(const std::string& name, Json payload = Json::object()) { liveServer.emit(name, Json::array({std::move(payload)})); }
    // Sets both positions to the same number; the label follows best_position, and a rank with
    // only current_position is ignored.
    void ranking(int best, int user = 7, int tournament = 41) {
        live("change_ranking", {{"tournament_id", tournament}, {"user_id", user}, {"rank", {{"current_position", best}, {"best_position", best}}}});
    }

    TournamentLabel& label() const { return *button->label(); }
    // What the label shows: hidden, or its text with the icon.
    std::string shown() const {
        // Visibility is checked first because a hidden label keeps its text and icon. During a
        // round it can hold "#2" while this returns "hidden", so the round test reads the label
        // directly.
        if (!button->isShowLabel()) return "hidden";
        const char* icon = label().icon() == Icon::Cube        ? " cube"
                           : label().icon() == Icon::ArrowUp   ? " up"
                           : label().icon() == Icon::ArrowDown ? " down"
                                                               : "";
        return label().text() + icon;
    }

    std::shared_ptr<TournamentButtons> button;
};

TEST_F(TournamentButtonsTest, TheStatusAnswerDecidesWhatTheLabelShows) {
    struct Case {
        const char* what;
        std::string body;  // empty: the request fails
        std::string shown;
        int place;
        bool available;
    };
    // Place 0 means no place. A place wins over "OPEN", "OPEN" needs an available tournament, and
    // with neither the label stays hidden. Failed or malformed answers end as place 0 and not
    // available.
    const std::vector<Case> cases = {
        {"open, no place", R"({"data": {"best_position": 0, "is_available": true}})", "OPEN cube", 0, true},
        {"a place", R"({"data": {"best_position": 4, "is_available": true}})", "#4 cube", 4, true},
        {"nothing open", R"({"data": {"best_position": 0, "is_available": false}})", "hidden", 0, false},
        {"the request fails", "", "hidden", 0, false},
        {"an answer without its record", R"({"data": null})", "hidden", 0, false},
        {"a record of the wrong kinds", R"({"data": {"best_position": "x", "is_available": 0}})", "hidden", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case, since earlier cases leave their requests in the list, and
        // the failing one may leave several.
        const std::size_t before = statusRequests().size();
        ready();
        ASSERT_EQ(statusRequests().size(), before + 1);
        EXPECT_EQ(fake->request(lastStatus()).method, platform::net::HttpMethod::Get);
        if (c.body.empty()) failStatus();
        else answerStatus(c.body);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(button->place(), c.place);
        EXPECT_EQ(button->previousResult(), c.place);
        EXPECT_EQ(button->available(), c.available);
        if (c.shown != "hidden") EXPECT_TRUE(label().background()) << "the background is made with the first state";
        else EXPECT_FALSE(label().background()) << "an empty label draws nothing";
        // Replacing the pointer in the next ready() would not take the old button off the stage or
        // end its listening, so both are done here.
        button->removeFromParent();
        button->dispose();
    }
    // The label stands centred on the button, with its text and its cube at their places.
    ready();
    status(4, true);
    const double skinWidth = button->view()->width();
    EXPECT_GT(skinWidth, 0);
    // 53.5 is half the label's width of 107, and floor(x + 0.5) rounds to a whole pixel. A skin
    // 120 wide gives 60 - 53.5 = 6.5, so x is 7.
    EXPECT_EQ(label().x(), std::floor(skinWidth / 2 - 53.5 + 0.5));
    EXPECT_EQ(label().y(), 30);
    EXPECT_EQ(label().textField()->x(), 25);
    EXPECT_EQ(label().textField()->y(), 10);
    EXPECT_EQ(label().textField()->width(), 55);
    EXPECT_EQ(label().iconPicture()->x(), 15);
    EXPECT_EQ(label().iconPicture()->y(), 8);
    EXPECT_EQ(label().background()->width(), 107) << "the stand-in picture fits the label";
}

TEST_F(TournamentButtonsTest, NothingHappensUntilTwoSecondsAfterTheFirstPlayer) {
    make();
    // The delay counts from the player's arrival, not from the button's making, so five seconds
    // without a player start nothing.
    rt.advance(5000);
    live("tournament_start");
    EXPECT_TRUE(statusRequests().empty()) << "no player yet";
    EXPECT_FALSE(button->following());
    EXPECT_EQ(shown(), "hidden");

    playerArrives();
    rt.advance(TournamentButtons::START_DELAY_MS - 1);
    live("tournament_start");
    EXPECT_TRUE(statusRequests().empty());
    EXPECT_EQ(shown(), "hidden") << "not listening yet";
    rt.advance(1);
    EXPECT_EQ(statusRequests().size(), 1u);
    EXPECT_TRUE(button->following());
    // The first status request is still unanswered, so the event alone opens the label.
    live("tournament_start");
    EXPECT_EQ(shown(), "OPEN cube");

    // Later logins start nothing again.
    playerArrives();
    rt.advance(5000);
    EXPECT_EQ(statusRequests().size(), 1u);
}

TEST_F(TournamentButtonsTest, WithARoundRunningAtStartItAsksNothingButFollows) {
    // The round is joined before the button is made, because the button takes its place from the
    // running round when it is created.
    join(300, {{"best_position", 3}});
    make();
    EXPECT_EQ(button->place(), 3) << "the running round's best place";
    EXPECT_EQ(button->previousResult(), 3);
    playerArrives();
    rt.advance(TournamentButtons::START_DELAY_MS);
    EXPECT_TRUE(statusRequests().empty());
    EXPECT_TRUE(button->following());
    live("tournament_start");
    EXPECT_EQ(shown(), "hidden") << "a round runs";
    EXPECT_FALSE(button->available());
}

TEST_F(TournamentButtonsTest, ThePlayersRankingMovesTheLabelWithAnArrowForASecond) {
    struct Case {
        const char* what;
        int from;
        int best;
        int user;
        std::string during;
        std::string after;
    };
    // A smaller number is a better place, so 5 to 3 points up and 3 to 5 down. The numbers are
    // compared as they are, so going from no place (0) to 6 also points down. An unchanged place
    // or another user's ranking gives no arrow.
    const std::vector<Case> cases = {
        {"up from 5 to 3", 5, 3, 7, "#3 up", "#3 cube"},
        {"down from 3 to 5", 3, 5, 7, "#5 down", "#5 cube"},
        {"the same place", 3, 3, 7, "#3 cube", "#3 cube"},
        {"another player", 5, 3, 8, "#5 cube", "#5 cube"},
        {"from no place", 0, 6, 7, "#6 down", "#6 cube"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ready();
        status(c.from, true);
        ranking(c.best, c.user);
        EXPECT_EQ(shown(), c.during);
        // Stops one millisecond short of the arrow's time, then takes the last step, to pin the
        // exact moment the cube returns.
        rt.advance(TournamentLabel::ARROW_MS - 1);
        EXPECT_EQ(shown(), c.during);
        rt.advance(1);
        EXPECT_EQ(shown(), c.after);
        // Only the player's own ranking moves the previous result; after user 8's ranking it is
        // still the starting place.
        EXPECT_EQ(button->previousResult(), c.user == 7 ? c.best : c.from);
        button->removeFromParent();
        button->dispose();
    }
    // A ranking that carries no best place is no ranking.
    ready();
    status(5, true);
    live("change_ranking", {{"tournament_id", 41}, {"user_id", 7}, {"rank", {{"current_position", 2}}}});
    live("change_ranking", {{"tournament_id", 41}, {"user_id", 7}});
    // A best place of 0 is treated like a missing one, so it cannot clear the "#5" label.
    ranking(0);
    rt.advance(TournamentLabel::ARROW_MS);
    EXPECT_EQ(shown(), "#5 cube");
    EXPECT_EQ(button->previousResult(), 5);
}

TEST_F(TournamentButtonsTest, ANewerStateCancelsTheReturnFromAnArrow) {
    ready();
    status(5, true);
    ranking(3);
    // With arrows lasting a second, the first would return at 1000 ms. The second starts at 500,
    // so at 1100 it must still show, and at 1500 its own return brings the cube.
    rt.advance(500);
    ranking(2);
    EXPECT_EQ(shown(), "#2 up");
    rt.advance(600);
    EXPECT_EQ(shown(), "#2 up") << "the first arrow's return does not bring #3 back";
    rt.advance(400);
    EXPECT_EQ(shown(), "#2 cube");

    ranking(4);
    EXPECT_EQ(shown(), "#4 down");
    rt.advance(300);
    live("tournament_start");
    EXPECT_EQ(shown(), "OPEN cube");
    // Well past the time at which the arrow for #4 would have returned.
    rt.advance(2000);
    EXPECT_EQ(shown(), "OPEN cube") << "OPEN is not overwritten by the old place";
    EXPECT_FALSE(label().returning());
}

TEST_F(TournamentButtonsTest, TheTournamentsOpeningAndClosing) {
    ready();
    status(4, true);
    live("tournament_start");
    EXPECT_EQ(shown(), "OPEN cube") << "OPEN replaces the place";
    // The place from the status still counts although the label reads "OPEN", so this event
    // changes neither the label nor the availability.
    live("tournament_unavailable");
    EXPECT_EQ(shown(), "OPEN cube") << "he has a place";
    EXPECT_TRUE(button->available());
    button->removeFromParent();
    button->dispose();

    ready();
    status(0, true);
    live("tournament_unavailable");
    EXPECT_EQ(shown(), "hidden");
    EXPECT_FALSE(button->available());
    // A repeated closing event must leave the hidden label as it is.
    live("tournament_unavailable");
    EXPECT_EQ(shown(), "hidden");
    live("tournament_start");
    EXPECT_EQ(shown(), "OPEN cube");
    EXPECT_TRUE(button->available());

    // The end of a tournament asks for the status again.
    const std::size_t asked = statusRequests().size();
    live("tournament_end", {{"place", 2}});
    ASSERT_EQ(statusRequests().size(), asked + 1);
    // Availability is updated even though the label is not, so the two can differ: "OPEN" stays
    // while available() is false.
    status(0, false);
    EXPECT_EQ(shown(), "OPEN cube") << "a status without place or tournament leaves the label";
    EXPECT_FALSE(button->available());
}

TEST_F(TournamentButtonsTest, WhileTheChannelIsDisabledNothingIsAskedAndNothingChanges) {
    ready();
    status(4, true);
    SoketIoClient::isEnable(false);
    for (const char* name : {"tournament_start", "tournament_unavailable", "tournament_end"}) live(name);
    ranking(2);
    // This event comes from the hub, not from the live channel, yet the same switch holds it back.
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_ROUND_ENDED);
    EXPECT_EQ(statusRequests().size(), 1u) << "no request";
    EXPECT_EQ(shown(), "#4 cube");
    EXPECT_EQ(button->previousResult(), 4);
    SoketIoClient::isEnable(true);
    // Exactly one more request shows that the events sent while the channel was off are not made
    // up for later.
    live("tournament_end");
    EXPECT_EQ(statusRequests().size(), 2u);
}

TEST_F(TournamentButtonsTest, ARoundHidesTheLabelAndItsEndAsksTheStatus) {
    ready();
    status(4, true);
    live("tournament_end");  // its status answer comes during the round
    // With rounds already counted (count_round 2), the record's best place 3 replaces the previous
    // result 4.
    auto record = join(300, {{"count_round", 2}, {"best_position", 3}});
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_STARTED, false, record);
    EXPECT_EQ(shown(), "hidden");
    EXPECT_EQ(button->previousResult(), 3) << "the round's best place, rounds having been played";

    // During the round the content follows the ranking, hidden, and nothing else shows it.
    ranking(2);
    // Place 2 beats the previous 3, but during a round the label takes the new text with the cube,
    // not an arrow, and the previous result stays 3.
    EXPECT_FALSE(button->isShowLabel());
    EXPECT_EQ(label().text(), "#2");
    EXPECT_EQ(label().icon(), Icon::Cube);
    EXPECT_EQ(button->previousResult(), 3);
    live("tournament_start");
    EXPECT_FALSE(button->isShowLabel());
    // Answers the request opened by tournament_end before the round. It stores place 1 but neither
    // shows the label nor changes its text.
    status(1, true);
    EXPECT_FALSE(button->isShowLabel());
    EXPECT_EQ(button->place(), 1) << "the places are kept";
    EXPECT_EQ(label().text(), "#2");

    // The round ends: the status asked at its end sets the label.
    current()->current_tournament(nullptr);
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_ROUND_ENDED);
    // The three are the first request, the one from tournament_end and the one from the round's
    // end.
    ASSERT_EQ(statusRequests().size(), 3u);
    status(2, true);
    EXPECT_EQ(shown(), "#2 cube");

    // A first round (no round counted yet) keeps the previous result.
    auto first = join(300, {{"count_round", 0}, {"best_position", 9}});
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_STARTED, false, first);
    EXPECT_EQ(button->previousResult(), 2);
    EXPECT_EQ(shown(), "hidden");
}

TEST_F(TournamentButtonsTest, ATapWhileFoldedDoesNothing) {
    make();
    int taps = 0;
    button->buttonClick([&] { ++taps; });
    button->isEnable(false);
    tapOn(director.stage(), *button);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(button->isEnable());
    button->isEnable(true);
    // The same tap now counts, which proves that the earlier zero came from the folded state and
    // not from a tap that missed.
    tapOn(director.stage(), *button);
    EXPECT_EQ(taps, 1);
}

TEST_F(TournamentButtonsTest, ADisposedButtonHearsNothingMore) {
    ready();
    ASSERT_EQ(statusRequests().size(), 1u);
    // Disposed while its first request is still open, so the answer below reaches a button that
    // has already stopped following.
    button->dispose();
    EXPECT_FALSE(button->following());
    status(4, true);  // the answer comes after
    live("tournament_start");
    ranking(2);
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_ROUND_ENDED);
    EXPECT_EQ(statusRequests().size(), 1u);
    // The test gives up its own pointer too; a later event, a new login and five more seconds must
    // not bring another request.
    button.reset();
    live("tournament_end");
    playerArrives();
    rt.advance(5000);
    EXPECT_EQ(statusRequests().size(), 1u);
}

}  // namespace
}  // namespace zelvo::test
