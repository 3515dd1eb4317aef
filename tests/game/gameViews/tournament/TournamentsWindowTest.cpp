// The tournaments window on the virtual clock, with the generated art, the real popup manager and
// a scripted request layer: the tabs, the archive's paging and filter, the requests a tab change
// drops, the join from a live item with its refusals, the items' "updated" and "expired", and
// nothing after the window has gone. Set ZELVO_SCREEN_SHOTS to a folder to keep pictures of the
// live tab with a notice (tournaments_live.png), the archive with a won tournament and a 57th
// place (tournaments_archive.png, tournaments_archive_57th.png) and the locked window over it (tournaments_locked.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/tournament/TableDrawn.h"
#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "gameViews/tournament/ui/buttons/RedButton.h"
#include "gameViews/tournament/windows/CTournamentLocked.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "gameViews/tournament/windows/MTournamentWindow.h"
#include "gameViews/tournament/windows/VTournamentWindow.h"
#include "gameViews/tournament/windows/tournaments/TournamentTabs.h"
#include "gameViews/tournament/windows/tournaments/archive/ArchiveItemRender.h"
#include "gameViews/tournament/windows/tournaments/archive/ArchiveLeaderItem.h"
#include "gameViews/tournament/windows/tournaments/archive/LeadersListComponent.h"
#include "gameViews/tournament/windows/tournaments/live/ActionBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/LiveItemRender.h"
#include "gameViews/tournament/windows/tournaments/live/NotificationComponent.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"

namespace zelvo::test {
namespace {

// The tests drive the window from outside: the popup manager opens it, the helpers find its
// requests by path and answer them in the order a test chooses, and taps and ticks are sent as
// events. Nothing is answered by itself, so a test can look at the window while a request is
// awaited.
class TournamentsWindowTest : public TournamentSkinFixture {
protected:
    std::shared_ptr<PopupWindowsController> popups() { return screen->popupWindows(); }

    // The number is the tab to start on, 0 for the live list and 1 for the archive. Opening sends
    // that tab's first request at once, which the tests then find with last().
    std::shared_ptr<VTournamentWindow> open(int selected) {
        popups()->createPopub(PopupKind::of<CTournamentWindow>(), Json{{"selected", selected}});
        return view();
    }
    // The result is null when no tournaments window is open, so after a close the tests ask
    // popup() for the window and don't go through this view.
    std::shared_ptr<VTournamentWindow> view() {
        const auto window = popup<CTournamentWindow>();
        return window ? std::dynamic_pointer_cast<VTournamentWindow>(window->view()) : nullptr;
    }

    // The requests sent to a path so far (the path without the query).
    std::vector<std::size_t> sentTo(const std::string& path) const {
        std::vector<std::size_t> found;
        // The slash in front matters: "tournaments" is found only as the last part of a path, and
        // "tournaments/archive" or "tournaments/close-description" aren't counted with it.
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (endsWith(fake->request(i).url, "/" + path)) found.push_back(i);
        return found;
    }
    // With nothing sent to the path the test is marked as failed and 0 is returned, which is a
    // valid index only if some other request was made.
    std::size_t last(const std::string& path) const {
        const auto found = sentTo(path);
        EXPECT_FALSE(found.empty()) << path;
        return found.empty() ? 0 : found.back();
    }
    // The form is looked at before the query, so the same helper serves requests that carry their
    // parameters in either.
    std::string param(std::size_t i, const std::string& key) const {
        const auto& request = fake->request(i);
        for (const auto& [k, v] : request.form)
            if (k == key) return v;
        return queryValue(request, key);
    }
    // The HTTP status is 200 for each of these answers; a refusal such as 402 is therefore given
    // inside the body. The posted work is run here so that the window has dealt with the answer
    // when the helper returns.
    void answer(std::size_t i, const Json& body) {
        fake->answer(i, 200, body.dump());
        rt.runPosted();
    }
    // This is a request that fails without any answer body, as opposed to a refusal, which reaches
    // the window through answer().
    void failRequest(std::size_t i) {
        fake->fail(i);
        rt.runPosted();
    }

    // The default has two hours left, a closed notice and no place, so its button offers the join.
    // Extras replace top-level keys one by one.
    static Json live(int id, Json extra = Json::object()) {
        Json record = {{"id", id},
                       {"title", "Cup " + std::to_string(id)},
                       {"description", nullptr},
                       {"view_description", 1},
                       {"rules", "<p>Play.</p>"},
                       {"round_time", 300},
                       {"time_left", 7200},
                       {"end_at", 1900000000},
                       {"count_user", 12},
                       {"silver_jackpot", 10000},
                       {"zelvo_jackpot", 500},
                       {"top_3", Json::array()},
                       {"package", {{"price", 500}}},
                       {"best_position", 0},
                       {"current_position", 0},
                       {"left_time_round", 0}};
        for (const auto& [key, value] : extra.items()) record[key] = value;
        return record;
    }
    // There is a single winner, with the user id 100 plus the tournament's id. The item is thus
    // short, and several are needed before the list can scroll.
    static Json archived(int id) {
        return {{"id", id},
                {"title", "Old cup " + std::to_string(id)},
                {"round_time", 300},
                {"count_user", 40},
                {"end_at", 1800000000},
                {"top_3",
                 {{{"user", {{"user_id", 100 + id}, {"username", "Ann"}}}, {"position", 1}, {"silver_win", 5000}, {"zelvo_win", 250}}}},
                {"best_position", 0}};
    }
    // The ids run on from the first one given: page(6, 5) holds 6 to 10. A null page count leaves
    // "_meta" out of the body altogether.
    static Json page(int first, int count, Json pageCount = 3) {
        Json data = Json::array();
        for (int i = 0; i < count; ++i) data.push_back(archived(first + i));
        Json body = {{"data", data}};
        if (!pageCount.is_null()) body["_meta"] = {{"pageCount", pageCount}};
        return body;
    }
    // The answer holds the tournament and, beside it, the player's round: its 300 seconds left,
    // the points and the best position. The price in the package is what the join costs.
    static Json joinAnswer(int id, int price) {
        return {{"data",
                 {{"tournament",
                   {{"id", id}, {"title", "Cup"}, {"round_time", 300}, {"time_left", 7000}, {"end_at", 1900000000},
                    {"package", {{"price", price}}}, {"top_3", Json::array()}}},
                  {"tournament_zelvo", 0},
                  {"second_count_zelvo", 0},
                  {"left_time_round", 300},
                  {"best_position", 0}}}};
    }
    // Scrolls the archive list to its end (the list announces the movement).
    void scrollToEnd() {
        const auto list = view()->list();
        ASSERT_TRUE(list);
        // The greatest scroll position is known only once the list has been laid out, so it is
        // validated first. The ASSERT after that makes sure there is something to scroll;
        // otherwise a paging check could pass without any movement.
        list->validate();
        ASSERT_GT(list->maxVerticalScrollPosition(), 0);
        list->verticalScrollPosition(list->maxVerticalScrollPosition());
        view()->onArchiveScroll();
    }
    // The event goes straight to the button, with no touch on the stage, so a popup lying over it
    // would make no difference.
    void tap(const std::shared_ptr<RedButton>& button) {
        ASSERT_TRUE(button);
        button->dispatchEventWith(platform::controls::Button::TRIGGERED);
    }
    // The box is set before its event is sent, so a listener that reads the box finds the new
    // value.
    void tick(const std::shared_ptr<CheckBoxGreen>& box, bool on) {
        box->checked(on);
        box->dispatchEventWith(on ? CheckBox::CHECK : CheckBox::UNCHECK);
    }
    // Key code 27 is Escape, sent to the stage as a player's key would be.
    void escape() { director.stage().keyUp(27); }
};

// Each tab loads its list when it is chosen and not before, and choosing it again loads it anew.
// The filter outlives the change of tabs, while the page goes back to 1.
TEST_F(TournamentsWindowTest, TheArchiveFirstThenTheLiveTabAndBackWithTheFilterAsSet) {
    const auto window = open(1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->state(), VTournamentWindow::ARCHIVE_STATE);
    EXPECT_EQ(window->tabs()->selectedIndex(), 1);
    ASSERT_EQ(sentTo("tournaments/archive").size(), 1u);
    EXPECT_TRUE(sentTo("tournaments").empty());
    EXPECT_EQ(param(last("tournaments/archive"), "my"), "0");
    EXPECT_EQ(param(last("tournaments/archive"), "page"), "1");
    EXPECT_FALSE(window->checkBox()->checked());
    EXPECT_TRUE(window->toolBar()->visible());
    EXPECT_TRUE(window->spinner());

    // Ticking the box sends a new archive request at once, even though the first is still
    // unanswered.
    tick(window->checkBox(), true);
    ASSERT_EQ(sentTo("tournaments/archive").size(), 2u);
    EXPECT_EQ(param(last("tournaments/archive"), "my"), "1");

    window->tabs()->choose(0);
    EXPECT_EQ(window->state(), VTournamentWindow::LIVE_STATE);
    EXPECT_FALSE(window->toolBar()->visible());
    ASSERT_EQ(sentTo("tournaments").size(), 1u);

    window->tabs()->choose(1);
    ASSERT_EQ(sentTo("tournaments/archive").size(), 3u);
    EXPECT_EQ(param(last("tournaments/archive"), "my"), "1") << "the filter as last set";
    EXPECT_EQ(param(last("tournaments/archive"), "page"), "1");
    EXPECT_TRUE(window->checkBox()->checked());
}

// Both requests are open at the same time and the older one is answered first. Its answer must not
// fill the list, nor may it take away the spinner that belongs to the newer one.
TEST_F(TournamentsWindowTest, OnlyTheRequestAskedForLastIsShown) {
    const auto window = open(0);
    const std::size_t liveRequest = last("tournaments");
    window->tabs()->choose(1);
    const std::size_t archiveRequest = last("tournaments/archive");

    answer(liveRequest, Json{{"data", {live(1), live(2)}}});
    EXPECT_TRUE(window->renders().empty()) << "the dropped live list changes nothing";
    EXPECT_FALSE(window->list());
    EXPECT_TRUE(window->spinner()) << "the archive is still awaited";

    answer(archiveRequest, page(1, 2));
    EXPECT_EQ(window->archiveItems().size(), 2u);
    EXPECT_FALSE(window->spinner());
    ASSERT_TRUE(window->list());
    EXPECT_EQ(window->list()->y(), VTournamentWindow::ARCHIVE_LIST_Y);
}

TEST_F(TournamentsWindowTest, ArchivePagingAsksTheNextPageNearTheEndOnlyWhilePagesRemain) {
    auto window = open(1);
    // Five items are enough to make the list scroll, so what keeps the next request back here is
    // the page count and not a list that is too short.
    answer(last("tournaments/archive"), page(1, 5, 1));
    scrollToEnd();
    EXPECT_EQ(sentTo("tournaments/archive").size(), 1u) << "a page count of 1 sends nothing more";

    // Leaving the archive and coming back forgets its items and its paging, so the rest of the
    // test starts from page 1, this time with three pages.
    window->tabs()->choose(0);
    window->tabs()->choose(1);
    ASSERT_EQ(sentTo("tournaments/archive").size(), 2u);
    answer(last("tournaments/archive"), page(1, 5, 3));
    EXPECT_EQ(window->archiveItems().size(), 5u);
    // The items stand 20 apart under the list's first line.
    const auto& items = window->archiveItems();
    EXPECT_EQ(items[0]->y(), 20);
    EXPECT_EQ(items[1]->y(), items[0]->y() + items[0]->height() + 20);

    scrollToEnd();
    ASSERT_EQ(sentTo("tournaments/archive").size(), 3u);
    EXPECT_EQ(param(last("tournaments/archive"), "page"), "2");
    EXPECT_FALSE(window->spinner()) << "no spinner for a later page";
    // The list is still at its end while page 2 is awaited. Without a guard each movement there
    // would ask for the same page again.
    scrollToEnd();
    EXPECT_EQ(sentTo("tournaments/archive").size(), 3u) << "none while a page is awaited";

    const auto list = window->list();
    answer(last("tournaments/archive"), page(6, 5, 3));
    EXPECT_EQ(window->list(), list) << "appended to the list shown";
    // The count is of the records loaded, 5 and 5, while archiveItems() holds the items that have
    // been built. After a second page the two differ, so the size of one can't stand in for the
    // other.
    EXPECT_EQ(window->archiveCount(), 10);
    // Scrolled to the end of the first page: the items near the view are built, not all ten.
    ASSERT_FALSE(window->archiveItems().empty());
    EXPECT_LT(window->archiveItems().size(), 10u);
    scrollToEnd();
    ASSERT_EQ(sentTo("tournaments/archive").size(), 4u);
    EXPECT_EQ(param(last("tournaments/archive"), "page"), "3");
    // The last page may be shorter than the others. Paging ends because page 3 equals the page
    // count, not because this page has two items.
    answer(last("tournaments/archive"), page(11, 2, 3));
    scrollToEnd();
    EXPECT_EQ(sentTo("tournaments/archive").size(), 4u) << "after the last page";
    EXPECT_EQ(window->currentPage(), 3);
}

// The page count of 9 promises more pages in both cases, so it is the empty or failed answer
// itself that must stop the paging.
TEST_F(TournamentsWindowTest, AnEmptyOrFailedLaterPageEndsPaging) {
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "empty");
        // The window of the first case is closed before the next one opens, so that the second
        // case has a list and a paging state of its own.
        closePopups();
        const auto window = open(1);
        answer(last("tournaments/archive"), page(1, 5, 9));
        scrollToEnd();
        const std::size_t pageTwo = last("tournaments/archive");
        if (failed) failRequest(pageTwo);
        else answer(pageTwo, Json{{"data", Json::array()}, {"_meta", {{"pageCount", 9}}}});
        EXPECT_EQ(window->archiveItems().size(), 5u) << "the list stays";
        // The two endings look different: a failure puts the picture over the items already shown,
        // while an empty page ends the list without a sign.
        EXPECT_EQ(static_cast<bool>(window->noContent()), failed) << "the no-content picture over the list";
        if (failed) {
            // A higher child index is drawn later, so the picture lies on top of the list instead
            // of being hidden behind it.
            EXPECT_GT(window->getChildIndex(window->noContent().get()), window->getChildIndex(window->list().get()));
        }
        const std::size_t before = sentTo("tournaments/archive").size();
        scrollToEnd();
        EXPECT_EQ(sentTo("tournaments/archive").size(), before);
    }
}

// The filter changes while page 2 of the old selection is on its way. The old page is answered
// first, since accepting it would mix foreign items into the new list or move its page number on.
TEST_F(TournamentsWindowTest, AFilterTickedWhileALaterPageIsAwaitedShowsPageOneOfTheNewSelection) {
    const auto window = open(1);
    answer(last("tournaments/archive"), page(1, 5, 3));
    scrollToEnd();
    const std::size_t pageTwo = last("tournaments/archive");
    tick(window->checkBox(), true);
    const std::size_t mine = last("tournaments/archive");
    EXPECT_EQ(param(mine, "my"), "1");
    EXPECT_EQ(param(mine, "page"), "1");
    EXPECT_FALSE(window->list()) << "cleared for the new selection";

    answer(pageTwo, page(6, 5, 3));
    EXPECT_TRUE(window->archiveItems().empty()) << "the late page is dropped";
    // The new selection has a single item, and the page number is 1 again although page 2 had been
    // asked for before the tick.
    answer(mine, page(50, 1, 1));
    ASSERT_EQ(window->archiveItems().size(), 1u);
    EXPECT_EQ(window->currentPage(), 1);
}

// A failure, an empty list and data that isn't a list all end in the same picture. Going to the
// archive and back between them takes the picture away and sends a fresh live request.
TEST_F(TournamentsWindowTest, AFailedOrEmptyLiveListShowsTheNoContentPicture) {
    const auto window = open(0);
    failRequest(last("tournaments"));
    EXPECT_TRUE(window->noContent());
    EXPECT_EQ(window->noContent()->x(), VTournamentWindow::NO_CONTENT_X);
    window->tabs()->choose(1);
    window->tabs()->choose(0);
    EXPECT_FALSE(window->noContent());
    answer(last("tournaments"), Json{{"data", Json::array()}});
    EXPECT_TRUE(window->noContent());
    window->tabs()->choose(1);
    window->tabs()->choose(0);
    answer(last("tournaments"), Json{{"data", "not a list"}});
    EXPECT_TRUE(window->noContent()) << "a malformed answer";
}

TEST_F(TournamentsWindowTest, AJoinTakesTheFeeRaisesTheOverlayAndClosesTheWindowASecondLater) {
    const auto window = open(0);
    answer(last("tournaments"), Json{{"data", {live(5)}}});
    ASSERT_EQ(window->renders().size(), 1u);
    // The balance is noted before the tap, because the fee must come off with the server's answer
    // and not with the request.
    const int before = silver();
    const auto& loader = screen->tournamentRoundLoader();

    tap(window->renders()[0]->actionBlock()->joinButton());
    ASSERT_EQ(sentTo("tournaments/to-participate").size(), 1u);
    EXPECT_EQ(param(last("tournaments/to-participate"), "tournament_id"), "5");
    EXPECT_TRUE(loader->view()->visible()) << "the overlay's waiting form";

    answer(last("tournaments/to-participate"), joinAnswer(5, 500));
    EXPECT_EQ(silver(), before - 500);
    ASSERT_TRUE(current()->current_tournament());
    EXPECT_EQ(current()->current_tournament()->id(), 5);
    // The overlay and the player hold the same record, not two equal ones, so the round's time
    // can't run apart between them.
    EXPECT_EQ(loader->tournament(), current()->current_tournament()) << "the overlay counts the round in";
    // The window closes 1000 ms after the answer. One millisecond short of that it must still be
    // open, which rules out a close on the answer itself.
    ms(999);
    EXPECT_TRUE(popup<CTournamentWindow>());
    ms(1);
    EXPECT_FALSE(popup<CTournamentWindow>()) << "closed a second after the join";
}

TEST_F(TournamentsWindowTest, AWindowClosedAfterTheJoinLeavesTheRoundStartAlone) {
    const auto window = open(0);
    answer(last("tournaments"), Json{{"data", {live(5)}}});
    tap(window->renders()[0]->actionBlock()->joinButton());
    answer(last("tournaments/to-participate"), joinAnswer(5, 500));
    const auto record = current()->current_tournament();
    // Escape closes the window within the second in which it would have closed by itself. The two
    // seconds that follow go past that moment, so a delayed close that still ran would have its
    // chance to disturb the round.
    escape();
    EXPECT_FALSE(popup<CTournamentWindow>());
    ms(2000);
    EXPECT_EQ(screen->tournamentRoundLoader()->tournament(), record);
    EXPECT_EQ(current()->current_tournament(), record);
}

TEST_F(TournamentsWindowTest, AFailedJoinChangesNoBalanceAndA402OpensTheLockedWindowOverIt) {
    const auto window = open(0);
    // Two items are needed because a join that fails leaves its button off: the second item is
    // used for the failure and the first for the refusal. The unusual end time lets the locked
    // window's data be traced to that item.
    answer(last("tournaments"), Json{{"data", {live(5, {{"end_at", 1900001234}, {"time_left", 7200}}), live(6)}}});
    const int before = silver();
    const auto& loader = screen->tournamentRoundLoader();

    tap(window->renders()[1]->actionBlock()->joinButton());
    // Here the request fails without an answer, which lowers the overlay and opens no other
    // window. Only the code 402 leads to the locked window.
    failRequest(last("tournaments/to-participate"));
    EXPECT_EQ(silver(), before);
    EXPECT_FALSE(loader->view()->visible()) << "the overlay lowered";
    EXPECT_TRUE(popup<CTournamentWindow>()) << "the window stays";
    EXPECT_FALSE(popup<CTournamentLocked>());
    EXPECT_FALSE(window->renders()[1]->actionBlock()->joinButton()->isEnabled());

    // Three seconds take the first item from 7200 to 7197, so the data can show that the locked
    // window gets the time left at the refusal and not the value first loaded.
    ms(3000);
    tap(window->renders()[0]->actionBlock()->joinButton());
    answer(last("tournaments/to-participate"), Json{{"error", 402}, {"message", "locked"}});
    EXPECT_EQ(silver(), before);
    ASSERT_TRUE(popup<CTournamentLocked>());
    EXPECT_TRUE(popup<CTournamentWindow>());
    // The manager's last window is the topmost one, so this checks the order as well as the
    // presence of both.
    const auto& open = popups()->windows();
    EXPECT_EQ(open.back(), popup<CTournamentLocked>()) << "over the window";
    const Json data = popupData<CTournamentLocked>();
    EXPECT_EQ(data["end_at"], 1900001234);
    EXPECT_EQ(data["time_left"], 7197) << "the refused tournament's time left now";
    EXPECT_FALSE(window->renders()[0]->actionBlock()->joinButton()->isEnabled()) << "the item's button stays off";
}

// While the server's answer is open, a close would leave a paid round without its window, and a
// second join could take another fee. The test tries both before it answers.
TEST_F(TournamentsWindowTest, WhileAJoinIsAwaitedTheWindowStaysAndASecondJoinIsDropped) {
    const auto window = open(0);
    answer(last("tournaments"), Json{{"data", {live(5), live(6)}}});
    tap(window->renders()[0]->actionBlock()->joinButton());
    ASSERT_EQ(sentTo("tournaments/to-participate").size(), 1u);

    // The three ways to close are tried in turn: the key, the view's own event and a direct call
    // on the controller. The guard must therefore sit where all three pass.
    escape();
    window->dispatchEventWith(BigWindowView::CLOSE);
    popup<CTournamentWindow>()->close();
    EXPECT_TRUE(popup<CTournamentWindow>()) << "no close while the join is awaited";

    tap(window->renders()[1]->actionBlock()->joinButton());
    EXPECT_EQ(sentTo("tournaments/to-participate").size(), 1u) << "one join at a time";
    // The second item's block has switched its button off on the tap, although the window sent
    // nothing for it.
    EXPECT_FALSE(window->renders()[1]->actionBlock()->joinButton()->isEnabled());

    const int before = silver();
    answer(last("tournaments/to-participate"), joinAnswer(5, 500));
    EXPECT_EQ(silver(), before - 500) << "paid once";
    EXPECT_EQ(current()->current_tournament()->id(), 5);
    ms(1000);
    EXPECT_FALSE(popup<CTournamentWindow>());
}

TEST_F(TournamentsWindowTest, AnExpiredItemReloadsTheLiveListAndUpdatedRestacksTheItems) {
    const auto window = open(0);
    answer(last("tournaments"),
           Json{{"data", {live(5, {{"view_description", 0}, {"description", "<b>New!</b> Join now"}}), live(6), live(7)}}});
    ASSERT_EQ(window->renders().size(), 3u);
    const auto& items = window->renders();
    // The first item stands at 0, and each one after it 20 below the bottom of the one before. The
    // reference above follows the window's own list, so the same check works again after a
    // restack.
    const auto stacked = [&] {
        for (std::size_t i = 1; i < items.size(); ++i)
            if (items[i]->y() != items[i - 1]->y() + items[i - 1]->height() + 20) return false;
        return items[0]->y() == 0;
    };
    EXPECT_TRUE(stacked());
    const double tall = items[0]->height();

    ASSERT_TRUE(items[0]->notice());
    items[0]->notice()->closeButton()->dispatchEventWith(platform::controls::Button::TRIGGERED);
    // Twelve frames are enough for the notice to fade and go. The item is then shorter, and
    // without its "updated" event the items below would keep their old places and leave a gap.
    frames(12);
    EXPECT_FALSE(items[0]->notice());
    EXPECT_LT(items[0]->height(), tall);
    EXPECT_TRUE(stacked()) << "stacked again after the notice went";
    ASSERT_EQ(sentTo("tournaments/close-description").size(), 1u);
    EXPECT_EQ(param(last("tournaments/close-description"), "tournament_id"), "5");

    // An item that expires on the live tab loads the list again.
    const std::size_t lists = sentTo("tournaments").size();
    // This item still has two hours left, so the event is sent by hand; the item after it expires
    // by the clock.
    window->renders()[1]->dispatchEventWith(LiveItemRender::EXPIRED);
    EXPECT_EQ(sentTo("tournaments").size(), lists + 1);
    // A time left of 0 must not reload at once: if the server kept sending such a record, the
    // window would ask again without pause. The second before expiry sets the pace.
    answer(last("tournaments"), Json{{"data", {live(8, {{"time_left", 0}})}}});
    ASSERT_EQ(window->renders().size(), 1u);
    const auto expiring = window->renders()[0];
    ms(1000);
    EXPECT_EQ(sentTo("tournaments").size(), lists + 2) << "a time left of 0 expires after a second";

    // On the archive tab the items are gone and nothing reloads.
    window->tabs()->choose(1);
    EXPECT_TRUE(window->renders().empty());
    // Five seconds are longer than any wait a released item with no time left could need, so an
    // unchanged count shows that its timer has stopped.
    ms(5000);
    EXPECT_EQ(sentTo("tournaments").size(), lists + 2);
}

TEST_F(TournamentsWindowTest, NothingChangesAfterTheWindowHasClosed) {
    auto window = open(0);
    const std::size_t first = last("tournaments");
    // With 2 seconds left this item would expire after 3, well inside the 5 seconds that pass at
    // the end, and a timer left running would ask for the list again.
    answer(first, Json{{"data", {live(5, {{"time_left", 2}})}}});
    // The test's own reference keeps the item alive after the window has let it go, so its timer
    // can be asked about later.
    const auto item = window->renders()[0];
    window->tabs()->choose(1);
    window->tabs()->choose(0);
    const std::size_t second = last("tournaments");
    const std::size_t requests = fake->count();
    escape();
    ASSERT_FALSE(popup<CTournamentWindow>());
    EXPECT_FALSE(item->ticking()) << "a released item stops its timer";
    // The answer comes after the close, while the test still holds the view. It thus meets a
    // closed view that exists, and must neither build items nor start timers in it.
    answer(second, Json{{"data", {live(6)}}});
    ms(5000);
    EXPECT_EQ(fake->count(), requests) << "nothing is sent";
    window.reset();
}

TEST_F(TournamentsWindowTest, PicturesOfTheTabsAndTheLockedWindow) {
    platform::render::Renderer renderer{platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724}};
    platform::render::DisplayRenderer painter{renderer};
    // The stage is pictured before the window opens, as the background that the later pictures are
    // compared with.
    const auto plain = painter.captureStage(director.stage());
    // The frames let opening movements finish before the picture is taken. Saving depends on the
    // environment variable, but the comparison runs either way.
    const auto shoot = [&](const std::string& name) {
        frames(24);
        auto shot = painter.captureStage(director.stage());
        if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/" + name);
        int changed = 0;
        // The grid has 50 rows and 80 columns, 4000 points in all, and the alpha byte is left out
        // of the comparison. More than 3000 must differ, which leaves room for points where the
        // window happens to match the background.
        for (int y = 150; y < 650; y += 10)
            for (int x = 150; x < 950; x += 10) changed += (shot.at(x, y) & 0xFFFFFF) != (plain.at(x, y) & 0xFFFFFF);
        EXPECT_GT(changed, 3000) << name << ": the window stands over the screen (of 4000)";
        return shot;
    };
    current()->name("Rob");
    const auto window = open(0);
    // The first item shows the notice, and the second has places 4 and 9 without a running round,
    // so the two kinds of action block are in one picture.
    answer(last("tournaments"),
           Json{{"data",
                 {live(5, {{"view_description", 0},
                           {"description", "<b>New:</b> the Spring cup pays double jackpots this week!"},
                           {"rules", "<p>Play as many rounds as you like: your best round counts.</p>"}}),
                  live(6, {{"best_position", 4}, {"current_position", 9}})}}});
    shoot("tournaments_live.png");

    window->tabs()->choose(1);
    // The first winner has the player's user id, 7, so this item highlights a row among the three
    // and adds none.
    Json won = archived(1);
    won["top_3"] = {{{"user", {{"user_id", 7}, {"username", "Rob"}}}, {"position", 1}, {"silver_win", 5000}, {"zelvo_win", 250},
                     {"tournament_zelvo", 900}},
                    {{"user", {{"user_id", 31}, {"username", "Bob"}}}, {"position", 2}, {"silver_win", 3000}, {"zelvo_win", 150},
                     {"tournament_zelvo", 800}},
                    {{"user", {{"user_id", 32}, {"username", "Cid"}}}, {"position", 3}, {"silver_win", 2000}, {"zelvo_win", 100},
                     {"tournament_zelvo", 700}}};
    won["best_position"] = 1;
    // The copy swaps the first winner for someone else and gives the player place 57, which makes
    // the table add a fourth row with the 120 points.
    Json far = won;
    far["title"] = "Winter cup";
    far["top_3"][0]["user"] = {{"user_id", 30}, {"username", "Ann"}};
    far["best_position"] = 57;
    far["tournament_zelvo"] = 120;
    // Both tournaments come on one page with a page count of 1, so scrolling down to the second
    // can't send another request.
    answer(last("tournaments/archive"), Json{{"data", {won, far}}, {"_meta", {{"pageCount", 1}}}});
    shoot("tournaments_archive.png");
    // The won item's table as drawn: the won silver under "Silver Jackpot" (x 300) and the points
    // won under "Zelvo Jackpot" (x 450), rows 62 px apart.
    expectJackpotColumnsDrawn(painter, director.stage(), window->archiveItems().at(0)->table()->rows(), 300, 450, 62);
    // Down to the second item's table, with the player's 57th place under the winners.
    window->list()->validate();
    window->list()->verticalScrollPosition(window->list()->maxVerticalScrollPosition());
    shoot("tournaments_archive_57th.png");
    // The player's own 57th row stands 195 px below the first row, and a place above 3 shifts
    // the row's content 10 px further down.
    {
        const auto& rows = window->archiveItems().at(1)->table()->rows();
        ASSERT_EQ(rows.size(), 4u);
        // The points are measured because both rows have them; the player's own row has no prize
        // amounts to compare.
        const auto first = drawnBox(painter, director.stage(), *rows[0]->pointsText());
        const auto own = drawnBox(painter, director.stage(), *rows[3]->pointsText());
        ASSERT_GT(own.height(), 0) << "drawn";
        // The 205 px are in the row's own measure, while the drawn boxes are in the stage's.
        // Taking two points through the row's transform includes any scaling between them, and the
        // tolerance of 1 covers rounding to whole pixels.
        const double down = rows[0]->localToGlobal({0, 195 + 10}).y - rows[0]->localToGlobal({0, 0}).y;
        EXPECT_NEAR(own.top - first.top, down, 1);
    }

    // Going back to the live tab sends a new request, and its fresh item has a button that is
    // still enabled. The refusal then opens the locked window for the last picture.
    window->tabs()->choose(0);
    answer(last("tournaments"), Json{{"data", {live(5)}}});
    tap(window->renders()[0]->actionBlock()->joinButton());
    answer(last("tournaments/to-participate"), Json{{"error", 402}});
    ASSERT_TRUE(popup<CTournamentLocked>());
    shoot("tournaments_locked.png");
}

}  // namespace
}  // namespace zelvo::test
