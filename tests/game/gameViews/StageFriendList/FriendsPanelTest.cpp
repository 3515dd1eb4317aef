// The friends panel on the virtual clock: its building, the tabs with their command, skins and
// welcome step, the chain layout, and the popup anchors of its rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/CommandsManager.h"
#include "core/game/welcome/WelcomeCommandEnums.h"
#include "core/game/welcome/WelcomeSteps.h"
#include "game/gameViews/StageFriendList/FriendsPanelFixture.h"
#include "gameViews/GameViews.h"
#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersView.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "storage/chain/IChain.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo::test {
namespace {

// The panel's layout: the y of the tabs and of both scroll panels, and the window's rows.
struct Layout {
    // Both are y values read straight from the views, and the comparison below is exact, so
    // expected layouts are written as the whole numbers the panel sets.
    double tabs, panels;
    // The number of rows that fit the scroll window, worked out from its height in layout().
    int rows;
    bool operator==(const Layout&) const = default;
};

// Helpers that read the panel through its public state: which tab is chosen, which list is visible
// and where the parts stand. The tests change that state by taps, by the tab command or by chain
// events, and then compare.
class FriendsPanelTest : public FriendsPanelFixture {
protected:
    FreandsOrStrangersModel& tabs() const { return *panel()->tabs()->model(); }
    // A quick tap in the middle of a tab.
    void tap(const std::shared_ptr<FreandsOrStrangersTab>& tab) {
        // The point is given in the tab's own coordinates and converted, so the tap still lands
        // when the tabs have moved down for a chain or have been made again for another skin.
        const auto at = tab->localToGlobal({50, 20});
        director.stage().pointerDown(at.x, at.y, 0, false);
        director.stage().pointerUp(at.x, at.y, 0, false);
        rt.runPosted();
    }
    // Both halves matter: with the two lists visible at once, or neither, this and
    // strangersShown() are both false, so a half-done switch fails whichever one a test asks.
    bool friendsShown() const { return friendsPanel()->view()->visible() && !strangersPanel()->view()->visible(); }
    bool strangersShown() const { return strangersPanel()->view()->visible() && !friendsPanel()->view()->visible(); }
    // This only sends the command. The tab changes on a later timer tick, so callers follow it
    // with rt.advance(0) before they look at the panel.
    void dispatchTab(const std::string& state) {
        CommandsManager::getInstance().DispatchCommand(SwitchFSTabCommand::NAME, Json{{"state", state}});
    }
    // Whether a tab shows its chosen look (and so takes no taps).
    static bool chosen(const std::shared_ptr<FreandsOrStrangersTab>& tab) { return !tab->clicked(); }

    // One Layout describes both panels, so the two must first agree on place and height. The
    // hidden list is held to the same numbers as the visible one, and a mismatch is reported
    // without stopping the test.
    Layout layout() const {
        EXPECT_DOUBLE_EQ(friendsPanel()->view()->y(), strangersPanel()->view()->y());
        EXPECT_EQ(friendsPanel()->contentHeight(), strangersPanel()->contentHeight());
        // A row is 52 high, so a window of 260 gives 5 rows and one of 208 gives 4. The division
        // drops any remainder.
        return {panel()->tabs()->view()->y(), friendsPanel()->view()->y(), friendsPanel()->contentHeight() / 52};
    }
};

// GoogleTest finds this by the argument's type and uses it to print both layouts when a comparison
// fails, instead of their raw bytes.
std::ostream& operator<<(std::ostream& out, const Layout& l) {
    return out << "{tabs " << l.tabs << ", panels " << l.panels << ", rows " << l.rows << "}";
}

TEST_F(FriendsPanelTest, TheBuildingPlacesEveryPartInItsOrder) {
    const auto& view = panel()->view();
    ASSERT_EQ(view->numChildren(), 5);
    EXPECT_EQ(view->getChildAt(0), panel()->tabs()->view());
    EXPECT_EQ(view->getChildAt(1), friendsPanel()->view());
    EXPECT_EQ(view->getChildAt(2), strangersPanel()->view());
    EXPECT_EQ(view->getChildAt(3), panel()->chain());
    EXPECT_EQ(view->getChildAt(4), panel()->chatContainer());
    EXPECT_EQ(ChainController::chain(), panel()->chain());
    EXPECT_DOUBLE_EQ(panel()->chain()->x(), 0);
    EXPECT_DOUBLE_EQ(panel()->chain()->y(), 0);
    EXPECT_DOUBLE_EQ(panel()->chatContainer()->y(), 47);
    // The layout without a chain; the chain tests below start from it and expect to come back to
    // it.
    EXPECT_EQ(layout(), (Layout{5, 60, 5}));
    EXPECT_DOUBLE_EQ(friendList()->x(), 55);
    EXPECT_DOUBLE_EQ(strangerList()->x(), 55);
    EXPECT_DOUBLE_EQ(friendsPanel()->view()->buttonDown()->y(), 280) << "right under the window";
    EXPECT_DOUBLE_EQ(friendsPanel()->view()->buttonUp()->x(), 65);
    // The tabs: FRIENDS at 0, MORE 108 to its right, the friends shown.
    EXPECT_DOUBLE_EQ(tabs().freandButton()->x(), 0);
    EXPECT_DOUBLE_EQ(tabs().strangerButton()->x(), FreandsOrStrangersView::sFreandButtonWidth);
    EXPECT_EQ(tabs().freandButton()->label(), "FRIENDS");
    EXPECT_EQ(tabs().strangerButton()->label(), "MORE");
    EXPECT_EQ(panel()->currentState(), "freand");
    EXPECT_TRUE(friendsShown());
    EXPECT_TRUE(chosen(tabs().freandButton()));
    EXPECT_FALSE(chosen(tabs().strangerButton()));
    // The fixture forgets all known players before the panel is built, so the one row cannot be a
    // friend left over from another test.
    EXPECT_EQ(friendList()->getCountItems(), 1) << "before any friend: the invite row alone";
    // The panel stands where the game screen put it.
    EXPECT_EQ(view->parent(), static_cast<platform::display::DisplayObjectContainer*>(screen->view().get()));
}

// Four taps run in turn: FRIENDS while chosen, MORE, MORE again, then FRIENDS. Just the second and
// the fourth change the tab, so two analytics actions are expected, "other" and then "friends".
TEST_F(FriendsPanelTest, ATapOnTheOtherTabSwitchesAndIsCountedTheChosenOneIgnoresTaps) {
    tap(tabs().freandButton());
    EXPECT_TRUE(analytics.empty()) << "the chosen tab takes no taps";
    tap(tabs().strangerButton());
    EXPECT_EQ(panel()->currentState(), "stranger");
    EXPECT_TRUE(strangersShown());
    EXPECT_TRUE(chosen(tabs().strangerButton()));
    EXPECT_FALSE(chosen(tabs().freandButton()));
    tap(tabs().strangerButton());
    tap(tabs().freandButton());
    EXPECT_EQ(panel()->currentState(), "freand");
    EXPECT_TRUE(friendsShown());
    // The fixture keeps just the action of each main_people event: the word that follows "app
    // event main_people " up to the next space.
    EXPECT_EQ(analytics, (std::vector<std::string>{"other", "friends"}));
    // Even when called with the tab shown, the handlers send nothing.
    tabs().onFreandTap();
    // The direct call goes round the tab's own refusal of taps, so the count staying at 2 shows
    // that the handler itself checks which tab is current.
    EXPECT_EQ(analytics.size(), 2u);
}

TEST_F(FriendsPanelTest, TheCommandAppliesOnTheNextTickWithoutAnalyticsAndStaysRegistered) {
    const auto command = CommandsManager::getInstance().command(SwitchFSTabCommand::NAME);
    ASSERT_TRUE(std::dynamic_pointer_cast<SwitchFSTabCommand>(command));
    // The command works on the very model the panel's tabs use. With a model of its own, it would
    // change a state that no view shows.
    EXPECT_EQ(std::dynamic_pointer_cast<SwitchFSTabCommand>(command)->model(), panel()->tabs()->model());
    dispatchTab("stranger");
    EXPECT_EQ(panel()->currentState(), "freand") << "not before the timer's tick";
    // Advancing by zero runs the timers already due without moving the clock on.
    rt.advance(0);
    EXPECT_EQ(panel()->currentState(), "stranger");
    EXPECT_TRUE(strangersShown());
    // Again with the tab already shown: the looks and the callback run again.
    friendsPanel()->view()->visible(true);
    dispatchTab("stranger");
    rt.advance(0);
    // The friends list was made visible by hand just above, so this holds only if the repeated
    // command hid it again, even though the state did not change.
    EXPECT_TRUE(strangersShown());
    dispatchTab("freand");
    rt.advance(0);
    EXPECT_TRUE(friendsShown());
    // Three switches have run by now and none was counted: the analytics belong to the taps, not
    // to the command.
    EXPECT_TRUE(analytics.empty());
    // The same object is still registered after three runs, so it was neither removed on
    // completion nor replaced.
    EXPECT_EQ(CommandsManager::getInstance().command(SwitchFSTabCommand::NAME), command);
    // An unknown state is remembered and changes nothing else.
    dispatchTab("elsewhere");
    rt.advance(0);
    // The state takes any string, while the lists stay as the last known state, "freand", left
    // them.
    EXPECT_EQ(panel()->currentState(), "elsewhere");
    EXPECT_TRUE(friendsShown());
}

TEST_F(FriendsPanelTest, ASkinSwitchKeepsTheTabAndTheVisibleList) {
    dispatchTab("stranger");
    rt.advance(0);
    // Keeping this pointer holds the old button alive through the skin switch. Its address
    // therefore cannot be reused by the new button, and its missing parent can be checked
    // afterwards.
    const auto before = tabs().freandButton();
    join(300);
    ASSERT_TRUE(hub().isStarted());
    EXPECT_NE(tabs().freandButton(), before) << "made again";
    EXPECT_TRUE(tabs().freandButton()->isTournament());
    EXPECT_TRUE(tabs().strangerButton()->isTournament());
    EXPECT_EQ(tabs().freandButton()->parent(), panel()->tabs()->view().get());
    EXPECT_EQ(before->parent(), nullptr);
    EXPECT_EQ(panel()->currentState(), "stranger");
    EXPECT_TRUE(strangersShown());
    EXPECT_TRUE(chosen(tabs().strangerButton()));
    // The new buttons answer taps.
    tap(tabs().freandButton());
    EXPECT_TRUE(friendsShown());

    // The end of the round is played by hand in two steps: the current tournament is cleared
    // first, and then the event is sent, so listeners that look for a tournament find none.
    current()->current_tournament(nullptr);
    hub().dispatchEventWith(TournamentUtils::TOURNAMENT_ENDED);
    EXPECT_FALSE(tabs().freandButton()->isTournament());
    // The tab stays on "freand" because of the tap just before, not because the skin went back.
    EXPECT_EQ(panel()->currentState(), "freand");
    EXPECT_TRUE(chosen(tabs().freandButton()));
    EXPECT_TRUE(friendsShown());

    // Tabs built while a round runs start in its skin.
    join(300);
    // These tabs stand apart from the panel. They get no skin event after their creation, so the
    // tournament look must come from the state found while they are set up.
    auto during = std::make_shared<FreandsOrStrangersController>();
    during->initClass();
    EXPECT_TRUE(during->model()->freandButton()->isTournament());
    EXPECT_TRUE(during->model()->strangerButton()->isTournament());
    during->dispose();
    EXPECT_EQ(during->currentState(), "") << "without a model";
    EXPECT_EQ(FreandsOrStrangersController().currentState(), "");
}

TEST_F(FriendsPanelTest, TheWelcomeStepShowsTheStrangersWhenNoFriendIsOnline) {
    const auto& order = WelcomeCommandEnums::ORDER;
    const auto at = std::find(order.begin(), order.end(), std::string("fullscreen"));
    ASSERT_NE(at, order.end());
    EXPECT_STREQ(*(at + 1), "friends_strangers_switcher");

    // The players are given as a function because each case must add them after the previous
    // case's players have been forgotten; a ready-made store state could not wait for that.
    struct Case {
        const char* what;
        std::function<void()> players;
        const char* tab;
    };
    const std::vector<Case> cases = {
        {"none has come yet", [] {}, "stranger"},
        {"an online friend", [] { store()->batchAdd(friendsOf(800, 1, true)); }, "freand"},
        {"offline and invitable friends only",
         [] {
             store()->batchAdd(friendsOf(810, 2));
             store()->add(person(0, "Invitable", {{"in_game", false}}));
         },
         "stranger"},
        {"online strangers only", [] { store()->batchAdd(strangersOf(820, 2)); }, "stranger"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetPlayers();
        // Each case starts from the friends tab, so an expected "stranger" can come only from the
        // step, and an expected "freand" means that the step left the tab alone.
        tabs().state("freand");
        c.players();
        auto step = WelcomeSteps::make("friends_strangers_switcher");
        ASSERT_TRUE(step);
        EXPECT_EQ(step->name(), "friends_strangers_switcher");
        EXPECT_EQ(step->after(), (std::vector<std::string>{"fullscreen", "gift", "fb_bonus", "bonus", "tournament"}));
        EXPECT_TRUE(step->autoRemove());
        bool completed = false;
        step->addEventListener(Command::COMPLETE, [&completed] { completed = true; });
        step->start();
        rt.advance(0);
        EXPECT_TRUE(completed) << "at once, without waiting for the switch";
        // The step completes before its switch has happened, so one more tick is needed before the
        // tab is read.
        rt.advance(0);
        EXPECT_EQ(panel()->currentState(), c.tab);
    }
}

TEST_F(FriendsPanelTest, TheLayoutFollowsTheFourChainEvents) {
    store()->batchAdd(friendsOf(900, 3, true));
    store()->batchAdd(strangersOf(950, 3));
    settle();
    const auto buddy = store()->getPlayerById(901);
    const auto stranger = store()->getPlayerById(951);
    const Layout normal{5, 60, 5};
    // The chain row takes the height of one list row: tabs and panels move down by 52 (5 to 57, 60
    // to 112) and the window loses a row. The lower edge stays put, as 60 + 5 * 52 and 112 + 4 *
    // 52 are both 320.
    const Layout chain{57, 112, 4};

    // The partner decides which list must hold the chain, and the end function is one way for that
    // chain to finish.
    struct Case {
        const char* what;
        std::shared_ptr<IPlayer> partner;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"a friend, rejected", buddy, [] { chains()->rejectChain(); }},
        {"a stranger, rejected", stranger, [] { chains()->rejectChain(); }},
        {"a friend, the request cancelled", buddy, [] { chains()->cancelChainRequest(); }},
        {"a stranger, the request cancelled", stranger, [] { chains()->cancelChainRequest(); }},
        {"a friend, closed", buddy, [] { chains()->closeChain(); }},
        {"a stranger, closed", stranger, [] { chains()->closeChain(); }},
        {"a friend, the answer's timer ran out", buddy,
         [] { chains()->dispatchEventWith(ChainStorage::CHAIN_REQUEST_WAIT_FAIL, false, std::shared_ptr<IChain>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops the test if an earlier case failed to restore the layout, since later cases would
        // then fail for a reason that is not theirs.
        ASSERT_EQ(layout(), normal);
        ASSERT_TRUE(chains()->startChain(c.partner));
        EXPECT_EQ(layout(), chain);
        const bool isFriend = c.partner->isFriend();
        // Only the list on the partner's own side may hold the partner; the other must hold null,
        // or a friend would also be treated as a chain partner among the strangers.
        EXPECT_EQ(friendList()->currentChainFriend(), isFriend ? c.partner : nullptr);
        EXPECT_EQ(strangerList()->currentChainFriend(), isFriend ? nullptr : c.partner);
        c.end();
        EXPECT_EQ(layout(), normal);
        EXPECT_EQ(friendList()->currentChainFriend(), nullptr);
        EXPECT_EQ(strangerList()->currentChainFriend(), nullptr);
        if (chains()->getChainWithOpponent()) chains()->rejectChain();  // the timer's case left it
        // The same two players serve several cases, so the flag is cleared before the next one
        // begins.
        c.partner->inChain(false);
    }

    // "chain_close" without a chain leaves the chain layout in place; a closed chain marks its
    // partner out of the chain.
    ASSERT_TRUE(chains()->startChain(buddy));
    // The event is sent by hand with a null chain, and the store keeps its own. The panel must go
    // by what the event carries, so it has no partner to release.
    chains()->dispatchEventWith(ChainStorage::CHAIN_CLOSE, false, std::shared_ptr<IChain>());
    EXPECT_EQ(layout(), chain);
    EXPECT_EQ(friendList()->currentChainFriend(), buddy);
    const auto open = chains()->getChainWithOpponent();
    // Set by hand so that the false expected below has to come from the handler of the closing
    // event.
    buddy->inChain(true);
    chains()->dispatchEventWith(ChainStorage::CHAIN_CLOSE, false, open);
    EXPECT_FALSE(buddy->inChain());
    EXPECT_EQ(layout(), normal);
}

TEST_F(FriendsPanelTest, AChainThatStartsOnTheMoreTabKeepsIt) {
    store()->batchAdd(strangersOf(960, 2));
    dispatchTab("stranger");
    rt.advance(0);
    chains()->startChain(store()->getPlayerById(960));
    EXPECT_EQ(panel()->currentState(), "stranger");
    EXPECT_TRUE(strangersShown());
    // The friends panel is hidden here, yet layout() still requires it to have moved with the
    // visible one, so a later switch back finds it in place.
    EXPECT_EQ(layout(), (Layout{57, 112, 4}));
}

TEST_F(FriendsPanelTest, ThePopupAnchorComesFromTheFriendListThenTheStrangerList) {
    store()->batchAdd(friendsOf(970, 2));
    store()->batchAdd(strangersOf(980, 2));
    settle();
    const auto friendPoint = panel()->calculateUserPopupPoint(971);
    ASSERT_TRUE(friendPoint);
    // The panel adds no offset of its own: its answer is exactly the point given by the list that
    // owns the row.
    EXPECT_EQ(*friendPoint, *friendList()->calculatePopupPoint(971));
    const auto strangerPoint = panel()->calculateUserPopupPoint(981);
    ASSERT_TRUE(strangerPoint);
    EXPECT_EQ(*strangerPoint, *strangerList()->calculatePopupPoint(981));
    EXPECT_FALSE(panel()->calculateUserPopupPoint(12345));
    EXPECT_EQ(screen->calculateUserPopupPoint(971), friendPoint) << "the game screen asks the panel";
    // The chain partner's hidden row still answers.
    chains()->startChain(store()->getPlayerById(970));
    // Starting the chain hides the partner's row but must not drop it from the lookup, so a popup
    // for the partner still has a point to open at.
    EXPECT_TRUE(panel()->calculateUserPopupPoint(970));
}

TEST_F(FriendsPanelTest, TheChainPopupsOpenAtThePanelsPlace) {
    // The base class records ordinary popups in `opened`; this adds a record of chain invitations,
    // which arrive through a separate call with a position and a player.
    struct Invitations : RecordingFriendsPopups {
        std::vector<std::pair<platform::display::Point, std::shared_ptr<IPlayer>>> wanted;
        void createWantToChainPopub(double x, double y, const std::shared_ptr<IPlayer>& player) override {
            wanted.push_back({{x, y}, player});
        }
    };
    auto invitations = std::make_shared<Invitations>();
    // The recorder takes the place of the screen's real popup layer before the panel is asked for
    // anything, so both requests below reach it and no real popup is built.
    screen->friendsPopup_ = invitations;
    // The inviter is never added to the player storage, so the panel has to pass on the player it
    // was given rather than look one up.
    const auto inviter = person(990, "Inviter");
    panel()->userWantChain(inviter);
    ASSERT_EQ(invitations->wanted.size(), 1u);
    // The popup opens at the panel's own position and not beside a row, as this inviter has none.
    EXPECT_EQ(invitations->wanted[0].first, (platform::display::Point{panel()->view()->x(), panel()->view()->y()}));
    EXPECT_EQ(invitations->wanted[0].second, inviter);
    panel()->canNotPlayChain();
    ASSERT_EQ(invitations->opened.size(), 1u);
    EXPECT_EQ(invitations->opened[0].id, "sCanNotPlayInChain");
    EXPECT_DOUBLE_EQ(invitations->opened[0].x, panel()->view()->x());
    EXPECT_DOUBLE_EQ(invitations->opened[0].y, panel()->view()->y());
}

}  // namespace
}  // namespace zelvo::test
