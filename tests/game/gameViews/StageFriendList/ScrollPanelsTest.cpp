// The scroll panels of the friends panel on the virtual clock: the scroll position with its
// arrows, drags, and the pager over the player storage, the social network and "strangers".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/StageFriendList/FriendsPanelFixture.h"
#include "gameViews/StageFriendList/FreandScrollPanel/ButtonDown.h"
#include "gameViews/StageFriendList/FreandScrollPanel/ButtonUp.h"
#include "gameViews/StageFriendList/Strangers/StrangersScrollPanelModel.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo::test {
namespace {

// The fixture's own screen supplies the friends and strangers panels with their pagers; own is a
// bare panel for tests that need an exact number of rows. Steps count rows and are zero or
// negative: R rows in a window of V run from 0 at the top to V - R at the end, or stay at 0 when
// they fit. The list's y is the step times 52.
class ScrollPanelsTest : public FriendsPanelFixture {
protected:
    void TearDown() override {
        // Both pointers are null in tests that never call ownPanel and after an explicit reset.
        // They go before the base TearDown because own's view hangs on a holder of the fixture.
        if (own) own->dispose();
        if (ownList) ownList->dispose();
        FriendsPanelFixture::TearDown();
    }

    // A friends scroll panel of its own on the stage with `rows` strangers' rows (a list with no
    // invite row) and a window of `visible` rows; nothing in the storage.
    void ownPanel(int rows, int visible) {
        own = std::make_shared<FreandScrollPanelController>();
        own->initClass();
        holder->addChild(own->view());
        ownList = std::make_shared<StrangerList>();
        own->addContent(ownList);
        PlayerStorage::PlayerList players;
        // The players are online because a stranger who goes offline loses his row, which would
        // spoil the row count.
        for (int i = 0; i < rows; ++i)
            players.push_back(person(5000 + i, "R" + std::to_string(i), {{"is_friend", false}, {"is_online", true}}));
        ownList->addUsers(players);
        own->contentHeight(visible * FreandScrollPanelModel::mDiscretStep);
    }
    FreandScrollPanelModel& model() const { return *own->model(); }
    const std::shared_ptr<ScrollArrowButton>& upOf(const FreandScrollPanelController& p) const { return p.view()->buttonUp(); }
    const std::shared_ptr<ScrollArrowButton>& downOf(const FreandScrollPanelController& p) const {
        return p.view()->buttonDown();
    }

    // A panel scrolled by the down arrow until it reaches the last row and asks for the next page.
    void toTheEnd(const FreandScrollPanelController& p) {
        // Taken before the first click: reaching the end raises the page, and the loop stops at
        // that change even if new rows have already come and the down arrow is shown again.
        const int page = p.model()->currentPage();
        // The bound of 20 keeps the loop from running forever when neither the arrow nor the page
        // changes. A panel whose down arrow is already hidden gets no click.
        for (int i = 0; i < 20 && shown(downOf(p)) && p.model()->currentPage() == page; ++i) {
            p.model()->clickButtonDown();
            settle();
        }
    }
    void friendsToTheEnd() { toTheEnd(*friendsPanel()); }

    // A finger dragging over the list of a panel, from one row to another point.
    void drag(const FreandScrollPanelController& p, double dx, double dy, int moves = 1) {
        const auto at = p.view()->clip()->localToGlobal({120, 30});
        director.stage().pointerDown(at.x, at.y, 0, false);
        // Offsets count from the press point, so dy -40 with five moves ends 200 above it. The
        // clock does not advance between the events, so all the moves fall at one instant.
        for (int i = 1; i <= moves; ++i) director.stage().pointerMove(at.x + dx * i, at.y + dy * i, 0, false);
        director.stage().pointerUp(at.x + dx * moves, at.y + dy * moves, 0, false);
    }

    std::shared_ptr<FreandScrollPanelController> own;
    std::shared_ptr<StrangerList> ownList;
};

// Each case sets a raw step and lets the evaluation correct it. Ten rows in a window of five allow
// 0 to -5: 3 becomes 0, -4 stays and -8 becomes -5. Reaching the end of a list longer than its
// window also raises the page from 1 to 2, while a list that just fits, five in five, stays on
// page 1 with neither arrow.
TEST_F(ScrollPanelsTest, TheEvaluationClampsTheStepAndSetsTheArrows) {
    struct Case {
        const char* what;
        int rows, visible, step;
        int expectedStep;
        bool up, down, nextPage;
    };
    const std::vector<Case> cases = {
        {"fewer rows than the window", 3, 5, 0, 0, false, false, false},
        {"fewer rows stay at the top whatever is dragged", 3, 5, -2, 0, false, false, false},
        {"as many rows as the window", 5, 5, 0, 0, false, false, false},
        {"the top of a long list", 10, 5, 0, 0, false, true, false},
        {"above the top", 10, 5, 3, 0, false, true, false},
        {"in the middle", 10, 5, -4, -4, true, true, false},
        {"exactly at the last row", 10, 5, -5, -5, true, false, true},
        {"past the last row", 10, 5, -8, -5, true, false, true},
        {"four rows of a chain", 10, 4, -6, -6, true, false, true},
        {"one row more than fits", 6, 5, -3, -1, true, false, true},
    };
    for (const auto& c : cases) {
        ownPanel(c.rows, c.visible);
        model().step(c.step);
        model().updateAfterChangeStep();
        settle();
        EXPECT_EQ(model().step(), c.expectedStep) << c.what;
        EXPECT_EQ(shown(upOf(*own)), c.up) << c.what;
        EXPECT_EQ(shown(downOf(*own)), c.down) << c.what;
        EXPECT_EQ(model().currentPage(), c.nextPage ? 2 : 1) << c.what;
        EXPECT_DOUBLE_EQ(ownList->y(), c.expectedStep * 52.0) << c.what;
        EXPECT_DOUBLE_EQ(ownList->listYPosition(), c.expectedStep * 52.0) << c.what << ": the rows in the window are marked";
        // Disposed here because the next ownPanel overwrites both pointers, and TearDown would
        // reach only the last pair.
        own->dispose();
        ownList->dispose();
    }
    // Cleared so that TearDown does not dispose the last pair a second time.
    own.reset();
    ownList.reset();
}

// Twelve rows in a window of five end at -7. Down gives -4, then -8 cut to -7. Up adds four to the
// clamped value, so it gives -3 and not -4, then 1 cut to 0.
TEST_F(ScrollPanelsTest, ArrowsMoveFourRowsAndTheEndsClamp) {
    ownPanel(12, 5);
    // The real arrow, tapped.
    const auto at = downOf(*own)->localToGlobal({10, 5});
    director.stage().pointerDown(at.x, at.y, 0, false);
    director.stage().pointerUp(at.x, at.y, 0, false);
    settle();
    EXPECT_EQ(model().step(), -4);
    EXPECT_TRUE(shown(upOf(*own)));
    model().clickButtonDown();
    settle();
    EXPECT_EQ(model().step(), -7) << "clamped to show the last five rows";
    EXPECT_FALSE(shown(downOf(*own)));
    model().clickButtonUp();
    settle();
    EXPECT_EQ(model().step(), -3);
    EXPECT_TRUE(shown(downOf(*own))) << "the up arrow shows the down arrow again";
    model().clickButtonUp();
    settle();
    EXPECT_EQ(model().step(), 0);
    EXPECT_FALSE(shown(upOf(*own)));
}

// An accepted move shifts the step by two rows whatever its length: a finger going up or purely
// sideways goes down the list, a finger going down comes back. Further moves are ignored until 500
// ms have passed. Twenty rows end at -15, so no clamping interferes with the first drags.
TEST_F(ScrollPanelsTest, ADragMovesTwoRowsAtMostEveryHalfSecondAndASidewaysMoveScrollsDown) {
    ownPanel(20, 5);
    drag(*own, 0, -40, 5);  // a finger moving up, five moves at once
    EXPECT_EQ(model().step(), -2) << "one step of two rows however far the finger goes";
    ms(499);
    // Refused at 499 ms, and the refusal does not restart the wait: the drag one millisecond later
    // is accepted.
    drag(*own, 0, -10);
    EXPECT_EQ(model().step(), -2) << "still within the half second";
    ms(1);
    drag(*own, 30, 0);  // sideways only
    EXPECT_EQ(model().step(), -4);
    ms(500);
    drag(*own, 0, 25);  // a finger moving down
    EXPECT_EQ(model().step(), -2);
    settle();
    EXPECT_DOUBLE_EQ(ownList->y(), -104);

    // Back at the last row and dragged up again, the down arrow stays hidden until rows come.
    model().step(-15);
    model().updateAfterChangeStep();
    ms(500);
    drag(*own, 0, 25);
    settle();
    // Two rows lie below the window again, yet a drag leaves the down arrow hidden, unlike a click
    // on the up arrow; contentUpdate evaluates the panel and shows it.
    EXPECT_EQ(model().step(), -13);
    EXPECT_FALSE(shown(downOf(*own)));
    own->contentUpdate();
    EXPECT_TRUE(shown(downOf(*own)));
}

// Counts include the invite row: 20 + 1 = 21 after page 1, 33 + 1 = 34 after page 2 and 34 + 20 =
// 54 after the social answer. Page 3 would begin with the 41st friend, whom the storage lacks, so
// the network is asked instead.
TEST_F(ScrollPanelsTest, ThirtyThreeFriendsComeInTwoPagesThenTheSocialNetworkIsAsked) {
    EXPECT_EQ(friendList()->getCountItems(), 1) << "only the invite row before the friends came";
    EXPECT_FALSE(friendsPanel()->model()->initialized());
    store()->batchAdd(friendsOf(100, 33));
    settle();
    EXPECT_TRUE(friendsPanel()->model()->initialized());
    EXPECT_EQ(friendList()->getCountItems(), 21) << "the first 20 and the invite row";
    friendsToTheEnd();
    EXPECT_EQ(friendsPanel()->model()->currentPage(), 2);
    EXPECT_EQ(friendList()->getCountItems(), 34) << "page 2 brings the 13 after the first 20";
    EXPECT_TRUE(graphAsks.empty());

    friendsToTheEnd();
    EXPECT_EQ(friendsPanel()->model()->currentPage(), 3);
    ASSERT_EQ(graphAsks.size(), 1u) << "the storage has no page 3: invitable friends are asked for";
    EXPECT_EQ(graphAsks[0].param("limit"), "20");
    EXPECT_FALSE(shown(downOf(*friendsPanel())));
    answerGraph(0, 20);
    EXPECT_EQ(friendList()->getCountItems(), 54) << "each invitable friend gets a row at once";
    // A full answer, 20 for a limit of 20, may have more behind it, so the pager stays open.
    EXPECT_FALSE(friendsPanel()->model()->finishRequests());
    EXPECT_TRUE(shown(downOf(*friendsPanel())));
    for (const auto& p : store()->getFilteredList({{"inGame", false}})) EXPECT_LT(p->id(), 0) << p->name();
}

// Eleven friends and the invite row make 12 rows, less than one page, so the first arrival at the
// end already goes to the network. Seven entries are fewer than the limit of 20: they give 12 + 7
// = 19 rows and finish the pager. A failure adds no rows and finishes it too.
TEST_F(ScrollPanelsTest, AShortOrFailedSocialAnswerFinishesTheFriendsPager) {
    struct Case {
        const char* what;
        int entries;  // -1: the request fails
        int rowsAfter;
    };
    const std::vector<Case> cases = {{"seven come back", 7, 19}, {"the request fails", -1, 12}};
    int nextId = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh panel over a fresh storage.
        screen->dispose();
        forgetPlayers();
        graphAsks.clear();
        screen = std::make_shared<TestScreen>();
        screen->friendsPopup_ = popups;
        screen->preInit();
        build();
        store()->batchAdd(friendsOf(nextId, 11));
        nextId += 100;
        settle();
        friendsToTheEnd();
        ASSERT_EQ(graphAsks.size(), 1u);
        if (c.entries < 0)
            failGraph(0);
        else
            answerGraph(0, c.entries, nextId);
        EXPECT_TRUE(friendsPanel()->model()->finishRequests());
        EXPECT_EQ(friendList()->getCountItems(), c.rowsAfter);
        friendsToTheEnd();
        // friendsToTheEnd does not click while the arrow is hidden, so this click goes to the
        // model directly.
        friendsPanel()->model()->clickButtonDown();
        settle();
        EXPECT_EQ(graphAsks.size(), 1u) << "a finished pager asks no more";
        EXPECT_FALSE(shown(downOf(*friendsPanel())));
    }
}

// Eight friends and the invite row are nine rows with five shown, so the end is at -4 and a single
// click reaches it and asks the network.
TEST_F(ScrollPanelsTest, OnlyOneSocialFetchIsInFlight) {
    store()->batchAdd(friendsOf(300, 8));
    settle();
    friendsToTheEnd();
    ASSERT_EQ(graphAsks.size(), 1u);
    // More evaluations at the end while the answer is out: a drag, a removal, a tap.
    ms(500);
    drag(*friendsPanel(), 0, -30);
    store()->remove(store()->getPlayerById(300));
    friendsPanel()->model()->clickButtonDown();
    settle();
    EXPECT_EQ(graphAsks.size(), 1u);
    answerGraph(0, 20);
    EXPECT_EQ(store()->getFilteredList({{"inGame", false}}).size(), 20u) << "each invitable friend once";
    friendsToTheEnd();
    EXPECT_EQ(graphAsks.size(), 2u) << "the next fetch goes once the first has come back";
}

// Unlike the friends' pager, this one lets requests overlap: page 3 is asked while page 2 is still
// out. The answers may come in either order, 20 + 20 = 40 rows and then 40 + 5 = 45. A short
// answer finishes the pager even though a later page was full.
TEST_F(ScrollPanelsTest, StrangerPagesAreAskedInTurnAndTheirRowsComeAsTheAnswersDo) {
    store()->batchAdd(strangersOf(1000, 20));
    settle();
    auto& model = *strangersPanel()->model();
    EXPECT_TRUE(model.initialized());
    EXPECT_EQ(strangerList()->getCountItems(), 20);
    EXPECT_TRUE(strangerPages().empty()) << "the login's strangers came without a request of the panel";
    model.clickButtonDown();
    model.clickButtonDown();
    model.clickButtonDown();
    model.clickButtonDown();
    settle();
    EXPECT_EQ(strangerPages(), std::vector<std::string>{"2"});
    // Any player's status update at the end asks once more.
    store()->getPlayerById(1003)->inChain(true);
    settle();
    EXPECT_EQ(strangerPages(), (std::vector<std::string>{"2", "3"}));

    answerStrangers("3", 20, 1040);
    EXPECT_EQ(strangerList()->getCountItems(), 40);
    EXPECT_FALSE(model.finishRequests());
    answerStrangers("2", 5, 1020);
    EXPECT_EQ(strangerList()->getCountItems(), 45);
    EXPECT_TRUE(model.finishRequests()) << "fewer than 20 finish the pager";
    for (int i = 0; i < 10; ++i) model.clickButtonDown();
    settle();
    EXPECT_EQ(strangerPages().size(), 2u);
}

// A failure neither finishes this pager, as it does for friends, nor moves it on: the next arrival
// at the end asks for the same page. An empty answer counts as a short one and finishes it.
TEST_F(ScrollPanelsTest, AFailedStrangerPageIsAskedAgainBeforeTheNextOne) {
    store()->batchAdd(strangersOf(2000, 20));
    settle();
    auto& model = *strangersPanel()->model();
    for (int i = 0; i < 4; ++i) model.clickButtonDown();
    settle();
    failStrangers("2");
    EXPECT_FALSE(model.finishRequests());
    model.clickButtonDown();
    settle();
    EXPECT_EQ(strangerPages(), (std::vector<std::string>{"2", "2"})) << "the failed page first";
    answerStrangers("2", 20, 2020);
    toTheEnd(*strangersPanel());
    EXPECT_EQ(strangerPages(), (std::vector<std::string>{"2", "2", "3"}));
    answerStrangers("3", 0, 0);
    EXPECT_TRUE(model.finishRequests());
}

// One row fewer moves the last valid step from 5 - 11 = -6 to 5 - 10 = -5, which puts the list at
// -5 * 52 = -260. Left at -6, the window would end in an empty row.
TEST_F(ScrollPanelsTest, ARemovalAtTheEndMovesTheWindowUp) {
    store()->batchAdd(friendsOf(400, 10));
    settle();
    friendsToTheEnd();
    auto& model = *friendsPanel()->model();
    EXPECT_EQ(model.step(), -6) << "eleven rows, five shown";
    store()->remove(store()->getPlayerById(405));
    settle();
    EXPECT_EQ(friendList()->getCountItems(), 10);
    EXPECT_EQ(model.step(), -5);
    EXPECT_DOUBLE_EQ(friendList()->y(), -260);
}

// At the start only the first 20 of the 25 friends get rows, 500 to 519, so 520 is held but not
// listed. Later a single add or a status change makes the row at once, without the pager.
TEST_F(ScrollPanelsTest, PlayersAddedAfterTheStartGetRowsAtOnce) {
    store()->batchAdd(friendsOf(500, 25));
    store()->batchAdd(strangersOf(3000, 3));
    settle();
    EXPECT_EQ(friendList()->getCountItems(), 21);
    store()->add(person(600, "Late friend"));
    EXPECT_TRUE(friendList()->isExists(600)) << "whatever page it would fall on";
    store()->add(person(3100, "Late stranger", {{"is_friend", false}, {"is_online", true}}));
    EXPECT_TRUE(strangerList()->isExists(3100));
    EXPECT_FALSE(friendList()->isExists(3100));
    // Status changes reach the list of the player's kind: a friend without a row gets one.
    const auto unlisted = store()->getPlayerById(520);
    ASSERT_FALSE(friendList()->isExists(520));
    unlisted->isOnline(true);
    EXPECT_TRUE(friendList()->isExists(520));
    EXPECT_FALSE(strangerList()->isExists(520));
    store()->getPlayerById(3001)->isOnline(false);
    EXPECT_FALSE(strangerList()->isExists(3001)) << "a stranger gone offline loses his row";
}

// A chain shrinks the window from five rows to four, 4 * 52 = 208, and -4 is still in range, so it
// is kept. Thirteen rows now end at 4 - 13 = -9: the two clicks give -8, then -12 cut to -9. A
// window of five would have stopped at -8.
TEST_F(ScrollPanelsTest, TheChainLayoutKeepsTheStepWithFourRows) {
    store()->batchAdd(friendsOf(700, 12));
    settle();
    auto& model = *friendsPanel()->model();
    model.clickButtonDown();
    settle();
    ASSERT_EQ(model.step(), -4);
    chains()->startChain(store()->getPlayerById(705));
    settle();
    EXPECT_EQ(friendsPanel()->contentHeight(), 208);
    EXPECT_DOUBLE_EQ(friendList()->listHeight(), 208);
    EXPECT_EQ(model.step(), -4);
    EXPECT_TRUE(shown(upOf(*friendsPanel())));
    EXPECT_TRUE(shown(downOf(*friendsPanel())));
    model.clickButtonDown();
    model.clickButtonDown();
    settle();
    EXPECT_EQ(model.step(), -9) << "thirteen rows, four shown";
}

// The look changes when an event is dispatched, not by asking whether a round runs, so a panel
// that was not there for the start stays normal until the event comes again.
TEST_F(ScrollPanelsTest, TheArrowsFollowTheRoundFromItsNextAnnouncement) {
    const auto& up = upOf(*friendsPanel());
    const auto& down = downOf(*friendsPanel());
    EXPECT_FALSE(up->isTournament());
    join(300);
    ASSERT_TRUE(hub().isStarted());
    EXPECT_TRUE(up->isTournament());
    EXPECT_TRUE(down->isTournament());
    EXPECT_TRUE(upOf(*strangersPanel())->isTournament());

    // A panel made while the round runs wears the normal look until the next announcement.
    ownPanel(3, 5);
    EXPECT_FALSE(upOf(*own)->isTournament());
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_STARTED, false, hub().CurrentTournament());
    EXPECT_TRUE(upOf(*own)->isTournament());
    EXPECT_TRUE(downOf(*own)->isTournament());

    // Cleared before the end is announced, so that a listener handling the event finds no current
    // tournament.
    current()->current_tournament(nullptr);
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_ENDED);
    EXPECT_FALSE(up->isTournament());
    EXPECT_FALSE(downOf(*own)->isTournament());
}

}  // namespace
}  // namespace zelvo::test
