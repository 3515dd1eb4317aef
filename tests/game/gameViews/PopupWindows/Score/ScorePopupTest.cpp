// The leaderboard popup: the start tab and the one request it sends, tab switches that keep each
// page's rows and scroll position, the chosen tab ignoring presses, the medals of the player's
// places, a start value that names no tab, and the close button on a narrowing stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/PopupWindows/Score/ScoreFixture.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/ScoreController.h"
#include "gameViews/PopupWindows/Score/ScoreModel.h"
#include "gameViews/PopupWindows/Score/ScoreView.h"
#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageController.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreStates.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsController.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsView.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/buttons/cButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo::test {
namespace {

// The helpers read state back from the tab buttons and from the display tree, so the tests check
// what the popup shows and not merely what its model holds.
class ScorePopupTest : public ScoreFixture {
protected:
    // Null data takes the overload without a data argument, which leaves the choice of start tab
    // to the popup. The cast gives null if the popup made is of another class, so check the result
    // before using it.
    std::shared_ptr<ScoreController> open(const Json& data = nullptr) {
        auto popups = screen->popupWindows();
        auto made = data.is_null() ? popups->createPopub(PopupWindowsController::SCORES)
                                   : popups->createPopub(PopupWindowsController::SCORES, data);
        return std::dynamic_pointer_cast<ScoreController>(made);
    }
    // The tab values whose buttons stand chosen (ignoring touches).
    static std::vector<std::string> chosen(ScoreController& popup) {
        std::vector<std::string> out;
        // A button for which clicked() is false counts as chosen. All five tabs are asked in a
        // fixed order, so comparing with a one-element vector also proves that no second tab was
        // left chosen.
        for (const char* v : {ScoreStates::sDaily, ScoreStates::sWeekly, ScoreStates::sAllTime, ScoreStates::sFriends,
                              ScoreStates::sAcheivements})
            if (!popup.tabs()->model().button(v)->clicked()) out.push_back(v);
        return out;
    }
    // The page views on the popup.
    static std::vector<std::string> shownPages(ScoreController& popup) {
        std::vector<std::string> out;
        // A page counts as shown only while its view is a direct child of the popup's view. A page
        // that exists but is detached is left out, which is how pages kept in the background are
        // told from the visible one.
        for (const char* v : {ScoreStates::sDaily, ScoreStates::sWeekly, ScoreStates::sAllTime, ScoreStates::sFriends,
                              ScoreStates::sAcheivements})
            if (popup.scoreModel()->pageOf(v)->view()->parent() == popup.view().get()) out.push_back(v);
        return out;
    }
    // The press is a tap on the stage and not a call to the controller, so whether the button
    // accepts touches takes part in the result.
    void pressTab(ScoreController& popup, const char* value) {
        auto button = popup.tabs()->model().button(value);
        tapOn(director.stage(), *button);
    }
};

TEST_F(ScorePopupTest, ItOpensOnTheStartTabAndAsksForThatBoardOnly) {
    struct Case {
        Json data;
        const char* tab;
        const char* path;
        const char* action;
    } cases[] = {
        {nullptr, ScoreStates::sDaily, "scores/get-scores-day", "daily"},
        {Json{{"value", "Daily"}}, ScoreStates::sDaily, "scores/get-scores-day", "daily"},
        {Json{{"value", "FBFriends"}}, ScoreStates::sFriends, "scores/get-friends-scores", "friends"},
    };
    // No data and "Daily" must lead to the same board, while "FBFriends" must go straight to the
    // friends board without a daily request first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.dump());
        events.clear();
        // Requests are counted from here because those of earlier cases may still be in the list.
        // The events are simply emptied instead.
        const auto before = boardRequests().size();
        auto popup = open(c.data);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->popupType, ProtoPopupController::SYSTEM_TYPE);
        EXPECT_EQ(chosen(*popup), std::vector<std::string>{c.tab});
        EXPECT_EQ(shownPages(*popup), std::vector<std::string>{c.tab});
        const auto sent = boardRequests();
        // This has to stop the test on a mismatch, since sent.back() below needs at least one
        // element.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_NE(fake->request(sent.back()).url.find(c.path), std::string::npos);
        EXPECT_EQ(events, std::vector<std::string>{c.action});
        const auto page = popup->scoreModel()->pageOf(c.tab);
        EXPECT_EQ(page->view()->x(), 188);
        EXPECT_EQ(page->view()->y(), 185);
        // Ends the request this case left unanswered and runs the work that posts before the popup
        // closes, so that nothing carries over into the next case.
        fake->failAll();
        rt.runPosted();
        closePopups();
    }
}

TEST_F(ScorePopupTest, SwitchingTabsKeepsEachBoardsRowsAndScrollAndAsksNoMore) {
    auto popup = open();
    answer(boardRequests().back(), board(rows(100, 20), 1, 1, 20, "", 3));
    const auto daily = popup->scoreModel()->pageOf(ScoreStates::sDaily);
    auto& panel = *daily->view()->scrollPanel();
    // Twenty rows of 80 px make 1600 px of content, so 300 is a real offset inside the list and
    // differs from the starting position.
    panel.verticalScrollPosition(300);
    // This is a copy of the row pointers, so the later comparison demands the very same row
    // objects. Rows rebuilt from equal data would fail it.
    const auto rowsBefore = daily->view()->list()->rows();
    ASSERT_EQ(rowsBefore.size(), 20u);

    pressTab(*popup, ScoreStates::sWeekly);
    EXPECT_EQ(chosen(*popup), std::vector<std::string>{ScoreStates::sWeekly});
    EXPECT_EQ(shownPages(*popup), std::vector<std::string>{ScoreStates::sWeekly});
    EXPECT_NE(lastUrl().find("scores/get-scores-weekly"), std::string::npos);
    answer(boardRequests().back(), board(rows(300, 4), 1, 1, 4, "", 2));
    // Taken once the weekly board is answered. The return to daily and the switch to achievements
    // must both leave this count as it is.
    const auto requests = boardRequests().size();

    pressTab(*popup, ScoreStates::sDaily);
    EXPECT_EQ(boardRequests().size(), requests) << "no second daily request";
    EXPECT_EQ(daily->view()->list()->rows(), rowsBefore);
    EXPECT_EQ(panel.verticalScrollPosition(), 300);
    EXPECT_EQ(daily->view()->x(), 188);
    // Each switch reports its action, the return to daily included, although that one sends no
    // request.
    EXPECT_EQ(events, (std::vector<std::string>{"daily", "weekly", "daily"}));

    // The chosen tab ignores presses.
    pressTab(*popup, ScoreStates::sDaily);
    // Still three: pressing the chosen tab neither reports an action nor changes the page.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(shownPages(*popup), std::vector<std::string>{ScoreStates::sDaily});

    // The achievements page sends nothing.
    pressTab(*popup, ScoreStates::sAcheivements);
    EXPECT_EQ(boardRequests().size(), requests);
    EXPECT_EQ(events.back(), "achievements");
    const auto achievements = popup->scoreModel()->pageOf(ScoreStates::sAcheivements);
    // The achievements page has its own position, unlike the board pages, which stand at 188, 185.
    EXPECT_EQ(achievements->view()->x(), 95);
    EXPECT_EQ(achievements->view()->y(), 175);
}

TEST_F(ScorePopupTest, TabsShowMedalsForPlacesOneToThreeOnly) {
    auto& places = *MainServerVars::scores().places();
    // 0 and 4 lie just outside the range 1 to 3 on either side, so the weekly 2 is the one place
    // that earns a medal.
    places.by_day(0);
    places.by_weekly(2);
    places.by_all_time(4);
    places.by_friends_list(0);
    auto popup = open();
    const auto& medals = popup->tabs()->medals();
    ASSERT_EQ(medals.size(), 1u);
    EXPECT_EQ(medals[0]->x(), 331);
    EXPECT_EQ(medals[0]->y(), 12);
    EXPECT_EQ(medals[0]->texture(), MainTextureUI::textureByName(MainTextureUI::SCORE_2_LABEL));
    // Over the tabs.
    const auto& bar = *popup->tabs()->view();
    // A higher child index is drawn later, so the medal is not covered by the button.
    EXPECT_GT(bar.getChildIndex(medals[0].get()), bar.getChildIndex(popup->tabs()->model().button(ScoreStates::sFriends).get()));
}

TEST_F(ScorePopupTest, AStartValueThatNamesNoTabShowsNothingUntilATabIsPressed) {
    const auto before = boardRequests().size();
    // An unknown value differs from a missing one: without data the popup falls back to daily,
    // with "Monthly" it chooses nothing.
    auto popup = open(Json{{"value", "Monthly"}});
    EXPECT_TRUE(chosen(*popup).empty());
    EXPECT_TRUE(shownPages(*popup).empty());
    EXPECT_EQ(boardRequests().size(), before);
    EXPECT_TRUE(events.empty());
    pressTab(*popup, ScoreStates::sWeekly);
    EXPECT_EQ(chosen(*popup), std::vector<std::string>{ScoreStates::sWeekly});
    // The first request goes out with the press, which shows that the popup remains usable without
    // a start tab.
    EXPECT_EQ(boardRequests().size(), before + 1);
    EXPECT_EQ(events, std::vector<std::string>{"weekly"});
}

TEST_F(ScorePopupTest, TheCloseButtonStaysOnANarrowStageAndCloses) {
    auto popup = open();
    const auto& close = popup->closeButton();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->x(), 843);
    EXPECT_EQ(close->y(), 10);
    // Read once before the resizing, so the expected values count on the screen's view keeping its
    // x.
    const double viewX = screen->view()->x();
    for (int width : {908, 950, 1100}) {
        director.stage().resize(width, 724);
        // The button's x is relative to the view, hence the subtraction of viewX. It stays at 843
        // until its right edge would come within 10 px of the stage's edge, that is, while the
        // width is at least 853 + viewX + the button's width.
        const double expected = std::min(843.0, width - viewX - close->width() - 10);
        EXPECT_EQ(close->x(), expected) << width;
        // Makes sure the narrowest width really reaches the limit; otherwise the check above could
        // pass at 843 each time without any move.
        if (width == 908) {
            EXPECT_LT(close->x(), 843) << "moved left";
        }
    }
    int closes = 0;
    // Counting the events, instead of setting a flag, would reveal a CLOSE sent twice for one tap.
    popup->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    tapOn(director.stage(), *close);
    EXPECT_EQ(closes, 1);
    // The test's own pointer keeps the popup object alive, so its state can still be read after
    // closing.
    EXPECT_TRUE(popup->disposed());
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

}  // namespace
}  // namespace zelvo::test
