// The leaderboard's pages on the virtual clock: the first request at the first showing, the next
// pages at 80 px from the end one at a time and nothing after the last, the pinned own row, the
// daily banner, the friends board with its invitable friends, the guest's prompt, a foreign next
// link, and pages freed while answers and dialogs are still on their way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/PopupWindows/Score/ScoreFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/ScoreController.h"
#include "gameViews/PopupWindows/Score/ScoreModel.h"
#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfInList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfOutsideList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreUserInvite.h"
#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeController.h"
#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeView.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageModel.h"
#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyController.h"
#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyView.h"
#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsController.h"
#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsView.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreStates.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/vo/Vo.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/loading/ZelvoLoading.h"

namespace zelvo::test {
namespace {

// Puts single leaderboard pages on the stage without the popup around them, answers their board
// and Graph requests by hand and checks rows, scrolling and further requests. load() sends the
// first request; later ones come from scrolling the panel, so the tests alternate between
// answering and scrolling. The last test uses the whole popup instead, to close it while answers
// are still due. Boards are kept in shared storage outside the pages, so they can change after a
// page is gone.
class ScorePagesTest : public ScoreFixture {
protected:
    // Holds each page made here until TearDown disposes it, even when a test fails halfway.
    std::vector<std::shared_ptr<PageController>> made;

    void SetUp() override {
        ScoreFixture::SetUp();
        screen->visible(false);  // the machine would take the taps meant for the pages
    }
    void TearDown() override {
        // The friends test disposes its first page itself, so dispose() has to bear a second call
        // on the same page.
        for (auto& page : made) page->dispose();
        made.clear();
        ScoreFixture::TearDown();
    }
    // Builds a page of the given type, places it and adds its view to the stage, so taps in stage
    // coordinates can reach its rows. It does not call load(); a test does that when it wants the
    // first request.
    template <class T>
    std::shared_ptr<T> page() {
        auto p = PageController::create<T>();
        p->view()->x(188);
        p->view()->y(185);
        director.stage().addChild(p->view());
        made.push_back(p);
        return p;
    }
    // Also used for the daily page, whose view is a PageAllTimeView too. A view of an unrelated
    // type would throw std::bad_cast here.
    static PageAllTimeView& viewOf(const PageController& p) { return dynamic_cast<PageAllTimeView&>(*p.view()); }
    static ScorePlayerList& listOf(const PageController& p) { return *p.view()->list(); }
    // Built on the game server's own base address, since a next link to another host is dropped.
    static std::string link(const std::string& path, int page) {
        return std::string(BASE) + path + "?page=" + std::to_string(page);
    }
};

TEST_F(ScorePagesTest, ABoardLoadsItsPagesAt80PxFromTheEndOneAtATimeAndStopsAfterTheLast) {
    auto p = page<PageAllTimeController>();
    EXPECT_TRUE(boardRequests().empty()) << "building sends nothing";
    ASSERT_TRUE(viewOf(*p).spinner());
    p->load();
    ASSERT_EQ(boardRequests().size(), 1u);
    EXPECT_NE(lastUrl().find(std::string(BASE) + "scores/get-scores-all-time?"), std::string::npos);
    // The first request is still unanswered here, so the page must remember that it was sent and
    // not wait for rows to appear.
    p->load();
    EXPECT_EQ(boardRequests().size(), 1u) << "a later showing sends nothing";

    const std::string path = "scores/get-scores-all-time";
    answer(boardRequests()[0], board(rows(100, 20), 1, 3, 60, link(path, 2), 59));
    EXPECT_FALSE(viewOf(*p).spinner());
    EXPECT_EQ(listOf(*p).rows().size(), 20u);
    auto& panel = *p->view()->scrollPanel();
    // Only the rows near the visible 480 px are drawn: rows 0 to 6 (row 6 starts 0 px below).
    const auto drawn = [&] {
        // Every row stays in the list; one that is not drawn only has alpha 0, so the indices are
        // the rows' places in the list.
        std::vector<int> out;
        for (std::size_t i = 0; i < listOf(*p).rows().size(); ++i)
            if (listOf(*p).rows()[i]->alpha() > 0) out.push_back(static_cast<int>(i));
        return out;
    };
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    panel.verticalScrollPosition(800);
    // At 800 the visible part runs to 1280. Row 9 ends at 800 and row 16 starts at 1280, so rows
    // that merely touch an edge are drawn as well.
    EXPECT_EQ(drawn(), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));
    panel.verticalScrollPosition(0);
    const double max = panel.maxVerticalScrollPosition();
    // Twenty rows of 80 px are 1600 px, which leaves 1120 to scroll.
    EXPECT_EQ(max, 20 * 80 - 480);
    panel.verticalScrollPosition(max - 80);
    EXPECT_EQ(boardRequests().size(), 1u) << "80 px from the end is not near enough";
    // The limit is strict: 1040 leaves exactly 80 px and sends nothing, 1041 leaves 79 and sends
    // the next request.
    panel.verticalScrollPosition(max - 79);
    ASSERT_EQ(boardRequests().size(), 2u);
    // Compared as a prefix, so the request may carry further parameters behind the server's link.
    EXPECT_EQ(lastUrl().rfind(link(path, 2), 0), 0u) << lastUrl();
    scrollToEnd(panel);
    panel.verticalScrollPosition(max - 10);
    EXPECT_EQ(boardRequests().size(), 2u) << "never two requests at once";

    answer(boardRequests()[1], board(rows(120, 20), 2, 3, 60, link(path, 3), 59));
    // With 40 rows the end moves to 3200 - 480 = 2720, far from the present position of 1110, so
    // the next page waits for another scroll.
    EXPECT_EQ(boardRequests().size(), 2u) << "the answer itself asks for nothing";
    scrollToEnd(panel);
    ASSERT_EQ(boardRequests().size(), 3u);
    // Without a next link there is nothing left to ask for, whatever the scroll position.
    answer(boardRequests()[2], board(rows(140, 20), 3, 3, 60, "", 59));
    EXPECT_EQ(listOf(*p).rows().size(), 60u);
    // Rows of later pages continue the column: the sixtieth has index 59 and stands at 4720.
    EXPECT_EQ(listOf(*p).rows().back()->y(), 59 * 80);
    panel.verticalScrollPosition(0);
    scrollToEnd(panel);
    EXPECT_EQ(boardRequests().size(), 3u) << "nothing after the last page";
}

TEST_F(ScorePagesTest, AShortFirstPageLoadsNoMore) {
    auto p = page<PageAllTimeController>();
    p->load();
    // Four rows take 320 of the 480 px, so there is nothing to scroll. The next link is present,
    // yet no further request may follow from it.
    answer(boardRequests()[0], board(rows(100, 4), 1, 3, 60, link("scores/get-scores-all-time", 2)));
    auto& panel = *p->view()->scrollPanel();
    EXPECT_EQ(panel.maxVerticalScrollPosition(), 0);
    scrollToEnd(panel);
    EXPECT_EQ(boardRequests().size(), 1u);
}

TEST_F(ScorePagesTest, ThePinnedRowGivesWayToThePlayersRowOnlyWhileThatRowIsInView) {
    auto p = page<PageDailyController>();
    auto& view = viewOf(*p);
    ASSERT_TRUE(view.selfOutside());
    EXPECT_EQ(view.selfOutside()->y(), 425);
    p->load();
    EXPECT_FALSE(view.selfOutside()->visible()) << "hidden until the first answer";
    auto& panel = *p->view()->scrollPanel();
    const std::string path = "scores/get-scores-day";
    // Eight pages are needed to reach the player: seven full ones hold 140 rows, and the tenth row
    // of the eighth is place 150.
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const auto sent = boardRequests();
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(n));
        // The ids start at 1000 and differ from page to page, so none of them matches the player's
        // own id before page 8.
        Json data = rows(1000 + 20 * (n - 1), 20);
        if (n == 8) data[9] = row(ownId(), 10, {{"username", "Rob"}});  // place 150
        // The place comes with every answer, so the pinned row can show 150 long before the
        // player's own row is loaded.
        answer(sent.back(), board(data, n, 10, 200, link(path, n + 1), 150, 10));
        EXPECT_TRUE(view.selfOutside()->visible());
        EXPECT_EQ(view.selfOutside()->numberText()->text(), "150");
        EXPECT_EQ(view.selfOutside()->zelvoPoints(), 10);
        // Not after the last answer: scrolling to the end would ask for page 9 and could pass the
        // player's row. The panel still stands at 10720 then, and the row is only at 11920.
        if (n < 8) scrollToEnd(panel);
    }
    const auto& own = listOf(*p).selfInList();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->y(), 149 * 80);
    EXPECT_EQ(own->numberText()->text(), "150");
    // The top of the player's row enters the visible part.
    panel.verticalScrollPosition(own->y() - 480);
    EXPECT_TRUE(view.selfOutside()->visible()) << "its top is just at the bottom edge";
    panel.verticalScrollPosition(own->y() - 479);
    EXPECT_FALSE(view.selfOutside()->visible());
    // The 80 px row is now wholly above the visible part, and the pinned one still stays hidden.
    // It returns only when the panel goes back above the player's place.
    panel.verticalScrollPosition(own->y() + 200);
    EXPECT_FALSE(view.selfOutside()->visible()) << "past it";
    panel.verticalScrollPosition(0);
    EXPECT_TRUE(view.selfOutside()->visible()) << "back at the top";
    EXPECT_DOUBLE_EQ(view.selfOutside()->alpha(), 1);
}

TEST_F(ScorePagesTest, TheDailyBannerCountsDownTheHeldAmuletAndThenShowsTheDaysPrize) {
    // Two hours and ten minutes, so a count that rounds down and one that rounds up give different
    // texts.
    auto held = makeParsed<AmuletVO>(Json{{"id", 33}, {"type_amulet", 3}, {"timer_seconds", 2 * 3600 + 600}});
    current()->resources()->good_zelvo_amulet(held);
    auto p = page<PageDailyController>();
    auto& view = dynamic_cast<PageDailyView&>(*p->view());
    p->load();
    Json body = board(rows(100, 5), 1, 1, 5);
    // The day's prize has another id than the held amulet, which lets the test tell which of the
    // two the banner shows.
    body["good_zelvo_amulet"] = {{"id", 34}, {"type_amulet", 3}};
    answer(boardRequests()[0], body);
    ASSERT_TRUE(view.banner());
    EXPECT_TRUE(view.ownerBanner());
    EXPECT_EQ(view.banner()->x(), 488);
    EXPECT_EQ(view.banner()->y(), -5);
    EXPECT_EQ(listOf(*p).banner(), view.banner());
    ASSERT_TRUE(view.bannerAmulet());
    // While the player holds an amulet it takes precedence over the prize in the answer.
    EXPECT_EQ(view.bannerAmulet()->amulet(), held);
    EXPECT_FALSE(view.bannerAmulet()->touchable());
    ASSERT_TRUE(view.countdown());
    // The text is filled by the first tick of the clock, not when the banner is built.
    EXPECT_EQ(view.countdown()->text(), "");
    EXPECT_EQ(view.countdown()->y(), 148);
    ms(1000);
    // After one second 7799 are left, which is 2.17 hours, and the started third hour is counted.
    EXPECT_EQ(view.countdown()->text(), "3 hr left") << "a started hour counts";

    // The held amulet runs out.
    held->timer_seconds(0);
    // The time is set to zero first and the event sent by hand, so the switch is tested without
    // running the clock for two hours.
    held->dispatchEventWith(AmuletVO::EVENT_EXPIRED);
    EXPECT_FALSE(view.ownerBanner());
    ASSERT_TRUE(view.bannerAmulet());
    // The prize came with the answer long before and has to be kept, as no new request is made for
    // it here.
    EXPECT_EQ(view.bannerAmulet()->amulet()->id(), 34);
    EXPECT_FALSE(view.countdown());
    // The list must hold the banner that is shown now, not the one of the held amulet.
    EXPECT_EQ(listOf(*p).banner(), view.banner());
    // The current player outlives this test, so the amulet is taken away again.
    current()->resources()->good_zelvo_amulet(nullptr);
}

TEST_F(ScorePagesTest, TheFriendsBoardAddsInvitableFriendsAfterAShortLastPageAtOnceElseOnTheNextScroll) {
    {
        auto p = page<PageFriendsController>();
        p->load();
        // One page of one, with seven rows: the board is complete and too short to count on
        // another scroll.
        answer(boardRequests()[0], board(rows(100, 7), 1, 1, 7));
        ASSERT_EQ(graph.size(), 1u) << "seven rows: the invitable friends at once";
        EXPECT_EQ(graph[0].param("limit"), "20");
        answerGraph(0, friendsPage({"tok-1", "tok-2"}, "cur-1"));
        auto& list = listOf(*p);
        ASSERT_EQ(list.rows().size(), 9u);
        // The invitable friends follow the board's own rows, so the first of them has index 7.
        EXPECT_TRUE(std::dynamic_pointer_cast<ScoreUserInvite>(list.rows()[7]));
        EXPECT_EQ(list.rows()[8]->id(), "tok-2");
        // The cursor of the Graph answer is kept on the page.
        EXPECT_EQ(std::dynamic_pointer_cast<PageFriendsController>(p)->after(), "cur-1");
        EXPECT_EQ(MainServerVars::scores().scoresFriends().size(), 9u);

        // The dialog of an invite row ends: its entry and its row go.
        app.socialSdk().script("gameRequest", Json{{"outcome", "cancelled"}});
        // Row 7 starts at 560, below the visible 480 px. Nine rows let the panel scroll by 240,
        // which brings it into reach of the tap.
        scrollToEnd(*p->view()->scrollPanel());
        pressInvite(*list.rows()[7]);
        ms(50);
        ASSERT_EQ(list.rows().size(), 8u);
        // The dialog was cancelled, and the row goes all the same; the next invite row moves up
        // into its place.
        EXPECT_EQ(list.rows()[7]->id(), "tok-2");
        // The entry must leave the shared board too, not only the list on the page.
        EXPECT_EQ(MainServerVars::scores().scoresFriends().size(), 8u);
        p->dispose();
    }
    // The boards are static and would hand the first page's friends to the second one; the Graph
    // calls are cleared so that index 0 is a new request again.
    clearBoards();
    graph.clear();
    auto p = page<PageFriendsController>();
    p->load();
    // The requests of the first part are still on the transport, so the newest one has to be taken
    // here.
    const auto first = boardRequests().back();
    answer(first, board(rows(200, 20), 1, 2, 40, link("scores/get-friends-scores", 2)));
    EXPECT_TRUE(graph.empty());
    auto& panel = *p->view()->scrollPanel();
    scrollToEnd(panel);
    // The scroll sent the second page's request last, which is why the next line can answer by the
    // last index.
    ASSERT_EQ(boardRequests().back(), fake->count() - 1);
    answer(fake->count() - 1, board(rows(220, 20), 2, 2, 40));
    EXPECT_TRUE(graph.empty()) << "twenty rows on the last page: not yet";
    scrollToEnd(panel);
    ASSERT_EQ(graph.size(), 1u) << "the next scroll to the bottom";
    scrollToEnd(panel);
    panel.verticalScrollPosition(panel.maxVerticalScrollPosition() - 5);
    EXPECT_EQ(graph.size(), 1u) << "one request for invitable friends at a time";
    answerGraph(0, friendsPage({"tok-9"}));
    // Twenty and twenty board rows and one invitable friend.
    EXPECT_EQ(listOf(*p).rows().size(), 41u);
}

TEST_F(ScorePagesTest, AGuestSeesThePromptWithoutASpinnerAndNoRows) {
    // Cleared before the page is made, because the prompt and the missing spinner are already
    // there before load().
    app.facebook()->access_token("");
    auto p = page<PageFriendsController>();
    auto& view = dynamic_cast<PageFriendsView&>(*p->view());
    EXPECT_FALSE(view.spinner());
    ASSERT_TRUE(view.loginPrompt());
    EXPECT_EQ(view.loginPrompt()->parent(), p->view()->list().get());
    ASSERT_TRUE(view.loginButton());
    EXPECT_EQ(view.loginButton()->x(), 75);
    EXPECT_EQ(view.loginButton()->y(), 150);
    p->load();
    ASSERT_EQ(boardRequests().size(), 1u) << "the request still goes";
    answer(boardRequests()[0], board(rows(100, 3), 1, 1, 3));
    // The answer does hold three rows; for a guest they must not be shown beside the prompt.
    EXPECT_TRUE(listOf(*p).rows().empty());
    EXPECT_EQ(listOf(*p).numChildren(), 1) << "the prompt only, once";
}

TEST_F(ScorePagesTest, AForeignNextLinkSendsNothingAndEndsTheBoard) {
    auto p = page<PageAllTimeController>();
    p->load();
    // The first answer is full and promises more pages, so scrolling would go on if the link
    // pointed to the game server.
    answer(boardRequests()[0],
           board(rows(100, 20), 1, 3, 60, "http://203.0.113.9:8081/scores/get-scores-all-time?page=2"));
    scrollToEnd(*p->view()->scrollPanel());
    rt.runPosted();
    EXPECT_EQ(boardRequests().size(), 1u) << "nothing sent";
    // The link was dropped with a log to the game server; the token went nowhere else.
    for (std::size_t i = 0; i < fake->count(); ++i) {
        // Covers every request on the transport, including any sent while the screen was built.
        EXPECT_EQ(fake->request(i).url.rfind(BASE, 0), 0u) << fake->request(i).url;
        EXPECT_EQ(fake->request(i).url.find("203.0.113.9"), std::string::npos) << fake->request(i).url;
    }
    // The flag that otherwise prevents two requests at once stays set, and this is what ends the
    // board.
    EXPECT_TRUE(p->model()->pending()) << "as a lost answer: the board sends nothing more";
}

TEST_F(ScorePagesTest, NothingReachesThePagesOfAClosedLeaderboard) {
    // SetUp hides the screen for the single pages; here the popup lives inside it and has to take
    // the tap.
    screen->visible(true);
    auto popup = std::dynamic_pointer_cast<ScoreController>(
        screen->popupWindows()->createPopub(PopupWindowsController::SCORES, Json{{"value", ScoreStates::sFriends}}));
    ASSERT_TRUE(popup);
    const auto friends = popup->scoreModel()->pageOf(ScoreStates::sFriends);
    answer(boardRequests().back(), board(rows(100, 3), 1, 1, 3));
    ASSERT_EQ(graph.size(), 1u);
    answerGraph(0, friendsPage({"tok-1", "tok-2"}));
    // Keeps the list alive past the close, so the test can show that late answers add nothing to
    // it.
    auto friendsList = friends->view()->list();
    // Three board rows and two invitable friends, which puts the invite row for "tok-1" at index
    // 3.
    ASSERT_EQ(friendsList->rows().size(), 5u);
    // The dialog ends only after 500 ms, by which time the popup has been closed.
    app.socialSdk().script("gameRequest", Json{{"outcome", "finished"}, {"delayMs", 500}});
    pressInvite(*friendsList->rows()[3]);
    // Another invitable-friends request and the day's board are on their way too.
    scrollToEnd(*friends->view()->scrollPanel());
    popup->scoreModel()->tabsClick(ScoreStates::sDaily);
    const auto daily = popup->scoreModel()->pageOf(ScoreStates::sDaily);
    auto dailyList = daily->view()->list();
    // The index is noted before the close, so that the answer goes to the request of the page that
    // no longer exists.
    const auto dailyRequest = boardRequests().back();

    popup->close();
    EXPECT_TRUE(popup->disposed());
    answer(dailyRequest, board(rows(300, 5), 1, 1, 5, "", 2));
    EXPECT_EQ(MainServerVars::scores().scoresDaily().size(), 5u) << "the handler still writes the board";
    // The board in shared storage has five entries, but the disposed page's list must not be
    // filled from it.
    EXPECT_TRUE(dailyList->rows().empty());
    // Replies to every Graph call so far, the one answered earlier included, and none of them may
    // reach the freed page.
    for (auto& call : graph) call.reply(200, friendsPage({"tok-late"}), "");
    rt.runPosted();
    // Longer than the dialog's delay of 500 ms, so its outcome arrives after the close as well.
    ms(600);
    EXPECT_TRUE(friendsList->rows().empty());
    const auto& excluded = app.facebook()->exclude_invitable_ids();
    // The friend whose row was tapped is excluded from later invitations even though the page that
    // asked is gone.
    EXPECT_NE(std::find(excluded.begin(), excluded.end(), "tok-1"), excluded.end()) << "the facade still excludes";
}

}  // namespace
}  // namespace zelvo::test
