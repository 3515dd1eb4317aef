// The daily-place badge: which arrow and number a new place shows, its five seconds and its fade on
// the virtual clock, the place it remembers, its silence during a tournament, and its touch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/ScoreController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationController.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationModel.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationView.h"
#include "storage/player/IPlayer.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/connections/SocketBriges/ScoreBoardPosition.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"

namespace zelvo {
namespace {

// Feeds the badge the two server inputs it reacts to, the live place event and the answer of the
// player's places, and reads the outcome from its view and model. Most tests put a badge of their
// own on the stage and move the virtual clock by milliseconds or by frames; the touch test uses
// the one the screen builds. The places record and the current tournament are global, so they are
// replaced or cleared around each test. A remembered place has to be set before a live event,
// because the arrow comes from comparing the two.
class ChangeNotificationTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    void SetUp() override {
        // TearDown and the tournament test reach through the current player, so one has to exist
        // first.
        player(100);
        MainServerVars::scores().places(std::make_shared<Places>());
    }
    void TearDown() override {
        // Empty in the touch test, which never calls make(). After a test that disposed its badge
        // itself this is a second dispose of the same object.
        if (badge) badge->dispose();
        GameStorage::getInstance().playerStorage()->current()->current_tournament(nullptr);
        MainServerVars::scores().places(std::make_shared<Places>());
    }

    // A badge of its own, on the stage so that it hears the display frames.
    void make() {
        // Overwrites the pointer, so a test that calls this twice disposes the earlier badge
        // first.
        badge = std::make_shared<ChangeNotificationController>();
        badge->initClass();
        director.stage().addChild(badge->view());
    }
    // The live place event with that daily place.
    static void live(int daily) { ScoreBoardPosition().parseResponse(Json{{"positionByDay", daily}}); }
    // The answer of the player's places with that daily place.
    static void myPlaces(int daily) {
        // The event carries only its type, so a listener can take the number only from the shared
        // record; the write has to come before the dispatch.
        MainServerVars::scores().places()->by_day(daily);
        HTTPConnect::connect().resonseParser().dispatchEventWith(ServerRequest::SCORES_MY_PLACES);
    }
    ChangeNotificationView& view() { return *badge->view(); }
    ChangeNotificationModel& model() { return *badge->model(); }
    // "up", "down" or "" for the arrow shown, and the number.
    std::string shown() {
        // Visibility of the whole badge is decided first, so the arrow and number of a hidden one
        // are not read. Up is asked before down, and with neither arrow the result starts with a
        // space, as in " 9".
        if (!view().visible()) return "hidden";
        const std::string arrow = view().arrowTop()->visible() ? "up" : view().arrowBotom()->visible() ? "down" : "";
        return arrow + " " + view().value()->text();
    }
    // Advances until the five seconds are over and the fade has begun.
    void untilFading() { untilFadingOf(*badge); }
    void untilFadingOf(const ChangeNotificationController& c) {
        // Steps of one millisecond stop close to the start of the fade, so frames can be counted
        // from there. The bound of 6000 leaves a second beyond the five and ends the loop if no
        // fade comes, without reporting it.
        for (int i = 0; i < 6000 && !c.model()->fading(); ++i) rt.advance(1);
    }

    std::shared_ptr<ChangeNotificationController> badge;
};

// A smaller number is a better place: 9 after 12 points up, and 15 after the now remembered 9
// points down. The second event comes at 2000 ms and restarts the wait, so 4990 ms later the badge
// is still opaque and at 5010 ms it fades.
TEST_F(ChangeNotificationTest, ABetterPlaceShowsTheUpArrowAndAWorseOneTheDownArrowForFiveSeconds) {
    make();
    EXPECT_EQ(ChangeNotificationController::notification(), badge);
    EXPECT_FALSE(view().visible());
    EXPECT_EQ(view().alpha(), 0);
    myPlaces(12);
    EXPECT_FALSE(view().visible()) << "the answer of the places shows nothing";
    EXPECT_EQ(model().mOldDailyValue, 12);

    live(9);
    EXPECT_EQ(shown(), "up 9");
    EXPECT_EQ(view().alpha(), 1);
    EXPECT_EQ(MainServerVars::scores().places()->byDay(), 9);
    rt.advance(2000);
    live(15);
    EXPECT_EQ(shown(), "down 15");
    rt.advance(4990);
    EXPECT_FALSE(model().fading()) << "a full five seconds from the latest change";
    EXPECT_EQ(view().alpha(), 1);
    rt.advance(20);
    EXPECT_TRUE(model().fading());
}

// The repeat comes 3000 ms after the 9, and 2010 ms more make 5010 in all. The fade has begun by
// then only if the wait still counts from the first event; a restarted one would have 2990 ms to
// go.
TEST_F(ChangeNotificationTest, AnEqualPlaceOrZeroShowsNothingAndLeavesTheTimer) {
    for (const int same : {9, 0}) {
        SCOPED_TRACE(same);
        make();
        myPlaces(12);
        live(9);
        rt.advance(3000);
        live(same);
        EXPECT_EQ(shown(), "up 9");
        EXPECT_EQ(model().mOldDailyValue, 9);
        rt.advance(2010);
        EXPECT_TRUE(model().fading()) << "the timer was not restarted";
        badge->dispose();
    }
    // Neither is shown on a hidden badge either.
    make();
    // With 9 remembered, the live 9 is no change and the 0 counts as no place.
    myPlaces(9);
    live(9);
    live(0);
    EXPECT_EQ(shown(), "hidden");
}

TEST_F(ChangeNotificationTest, TheFadeTakesATenthAFrameAndHidesOnTheEleventhFrame) {
    make();
    live(5);
    untilFading();
    ASSERT_TRUE(model().fading());
    // The frame of the timer's own millisecond may have taken its step already.
    int steps = static_cast<int>(std::lround((1 - view().alpha()) / 0.1));
    double before = view().alpha();
    // The count begins with the opacity already lost, so 0.9 counts as one step. The limit of 20
    // ends the loop if the badge never hides, and the variable before keeps the opacity ahead of
    // the last step, about 1.4e-16 after ten subtractions from 1.
    while (view().visible() && steps < 20) {
        before = view().alpha();
        frames(1);
        ++steps;
    }
    EXPECT_EQ(steps, 11) << "ten steps of 0.1 leave a little above 0 in doubles";
    EXPECT_GT(before, 0);
    EXPECT_LT(before, 1e-9);
    EXPECT_FALSE(view().visible());
    EXPECT_EQ(view().alpha(), 0);
    EXPECT_FALSE(model().fading());
}

// Four frames of fading leave at most about 0.6. The better place then has to cancel the fade as
// well as restart the wait: a fade left running would lower the opacity during the next 4990 ms.
TEST_F(ChangeNotificationTest, AChangeDuringTheFadeShowsAtFullOpacityForFiveSeconds) {
    make();
    live(5);
    untilFading();
    frames(4);
    EXPECT_LT(view().alpha(), 0.7);
    live(3);
    EXPECT_EQ(shown(), "up 3");
    EXPECT_EQ(view().alpha(), 1);
    EXPECT_FALSE(model().fading());
    rt.advance(4990);
    EXPECT_EQ(view().alpha(), 1);
    EXPECT_FALSE(model().fading());
}

// The starting value 999999 is larger than 400, so 400 counts as better. A remembered 0 cannot be
// compared that way, since 20 is larger than 0 and would point down; it is treated as no place at
// all.
TEST_F(ChangeNotificationTest, WithoutARememberedPlaceOrAfterAZeroOneTheNextShowsTheUpArrow) {
    make();
    EXPECT_EQ(model().mOldDailyValue, 999999);
    live(400);
    EXPECT_EQ(shown(), "up 400");
    badge->dispose();

    make();
    myPlaces(0);
    live(20);
    EXPECT_EQ(shown(), "up 20");
}

TEST_F(ChangeNotificationTest, DuringATournamentNothingChangesAndTheRememberedPlaceIsKept) {
    make();
    myPlaces(12);
    auto round = std::make_shared<TournamentVO>();
    round->left_time_round(100);
    GameStorage::getInstance().playerStorage()->current()->current_tournament(round);
    live(3);
    EXPECT_EQ(shown(), "hidden");
    // Record and badge part here: the record holds 3 while the badge still remembers 12. The later
    // 14 is worse than both, so this look at the model is what tells them apart.
    EXPECT_EQ(model().mOldDailyValue, 12);
    EXPECT_EQ(MainServerVars::scores().places()->byDay(), 3) << "the handler stores the place all the same";
    GameStorage::getInstance().playerStorage()->current()->current_tournament(nullptr);
    live(14);
    EXPECT_EQ(shown(), "down 14") << "compared with the place remembered before the round";
}

TEST_F(ChangeNotificationTest, ArrowAndNumberStandCentredUnderTheCaption) {
    make();
    EXPECT_EQ(view().caption()->text(), "YOUR DAILY\nPOSITION");
    EXPECT_EQ(view().caption()->width(), 107);
    EXPECT_EQ(view().caption()->y(), 9);
    // Against the starting value and then each other, these give up, down and up, so both arrows
    // are measured.
    for (const int place : {7, 1234, 56}) {
        SCOPED_TRACE(place);
        live(place);
        const double width = view().value()->width();
        // The arrow takes 17 and the pair is centred on 53.5, half the caption's 107. A number 21
        // wide gives 53.5 - 19 = 34.5, cut to 34, and the number starts at 51.
        const double x0 = std::trunc(53.5 - (17 + width) / 2);
        const auto& arrow = view().arrowTop()->visible() ? view().arrowTop() : view().arrowBotom();
        EXPECT_EQ(arrow->x(), x0);
        EXPECT_EQ(arrow->y(), 39);
        EXPECT_EQ(view().value()->x(), x0 + 17);
        EXPECT_EQ(view().value()->y(), 37);
        // The positions above are computed from this same width and would agree even for an empty
        // text.
        EXPECT_GT(width, 5);
    }
}

TEST_F(ChangeNotificationTest, TheLivePlaceEventWritesEveryPlaceAndAMissingPayloadNothing) {
    auto& places = *MainServerVars::scores().places();
    places.byFriendsList(2);
    ScoreBoardPosition().parseResponse(Json{{"positionByAllTime", 40}, {"positionByDay", 3}, {"positionByWeek", 12}});
    EXPECT_EQ(places.byAllTime(), 40);
    EXPECT_EQ(places.byDay(), 3);
    EXPECT_EQ(places.byWeekLy(), 12);
    EXPECT_EQ(places.byFriendsList(), 2) << "the friends place is not the event's";
    // Null and an array are not read as a set of places and leave the day at 3, whereas an object
    // lacking a key overwrites that place: all-time goes from 40 to 0 below.
    ScoreBoardPosition().parseResponse(nullptr);
    ScoreBoardPosition().parseResponse(Json::array({1, 2}));
    EXPECT_EQ(places.byDay(), 3);
    ScoreBoardPosition().parseResponse(Json{{"positionByDay", 8}});
    EXPECT_EQ(places.byAllTime(), 0) << "a missing place is written as 0";
    EXPECT_EQ(places.byDay(), 8);
    // Without a badge the event only stores the places; a disposed badge is not reached.
    make();
    badge->dispose();
    EXPECT_EQ(ChangeNotificationController::notification(), nullptr);
    live(1);
}

// The screen's own badge, in the top panel: a touch that begins and ends on it opens the daily
// leaderboard; one that moves opens nothing; a hidden badge takes none, a fading one does.
TEST_F(ChangeNotificationTest, ATouchOnTheShownBadgeOpensTheDailyLeaderboard) {
    build();
    const auto own = screen->topButtonPanel()->changeNotification();
    ASSERT_TRUE(own);
    EXPECT_EQ(ChangeNotificationController::notification(), own);
    EXPECT_EQ(own->view()->x(), 210);
    EXPECT_EQ(own->view()->y(), 30);
    // Pointer events are given in stage coordinates, so a point inside the badge is converted once
    // and reused for each tap.
    const auto at = own->view()->localToGlobal(platform::display::Point{50, 50});
    auto& stage = director.stage();
    const auto scores = [&] { return screen->popupWindows()->checkExist(PopupWindowsController::SCORES); };
    const auto tap = [&](bool moves) {
        stage.pointerDown(at.x, at.y, 0, false);
        // Two units of movement between press and release are enough for the touch not to count.
        if (moves) stage.pointerMove(at.x + 2, at.y, 0, false);
        stage.pointerUp(at.x + (moves ? 2 : 0), at.y, 0, false);
    };

    tap(false);
    EXPECT_FALSE(scores()) << "a hidden badge takes no touch";
    live(4);
    tap(true);
    EXPECT_FALSE(scores()) << "a touch that moves";
    untilFadingOf(*own);
    frames(3);
    ASSERT_TRUE(own->view()->visible());
    tap(false);
    const auto popup = scores();
    ASSERT_TRUE(popup) << "a fading badge takes the touch";
    const auto leaderboard = std::dynamic_pointer_cast<ScoreController>(popup);
    ASSERT_TRUE(leaderboard);
    const auto data = leaderboard->openingData();
    // The pointer form of any_cast gives null for another type, so a mismatch fails here instead
    // of throwing in the next line.
    ASSERT_TRUE(std::any_cast<Json>(&data));
    EXPECT_EQ(std::any_cast<Json>(data), (Json{{"value", "Daily"}}));
    EXPECT_FALSE(own->model()->mIsDown);
}

}  // namespace
}  // namespace zelvo
