// The welcome steps "tutorial_step_1" and "tutorial_step_2" on the game screen: when each shows its
// hint, what each waits for, and that a step ends every wait however it finishes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/commands/SerialCommand.h"
#include "core/game/CommandsManager.h"
#include "core/game/welcome/commands/TutorialCommand.h"
#include "core/game/welcome/commands/TutorialStep2Command.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "game/utils/connections/FakeTransport.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/tutorial/TutorialController.h"
#include "gameViews/tutorial/views/TutorialChain.h"
#include "gameViews/tutorial/views/TutorialSpinButtons.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/tutorial/views/TutorialStepView.h"
#include "ui/components/buttons/SmallCloseWhiteButton.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "utils/connections/HTTPConnect.h"

namespace zelvo {
namespace {

// Puts a player on a built game screen with a fake transport, runs the two tutorial steps in a
// real SerialCommand and records their completions in `journal`. A test calls start(), then
// other() for possible partners, then runChain(), and reads the journal, second->stepCheck() and
// the hint in tutorial->component(). The player storage is a singleton that outlives a test, so
// SetUp empties it and TearDown takes out the players that were added here.
class TutorialStepsTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    void SetUp() override {
        // The server path is shared by the whole process. It is kept here and put back in
        // TearDown, so that the local address does not reach later tests.
        previousBase_ = HTTPConnect::serverPath();
        HTTPConnect::serverPath("http://127.0.0.1:9/api/");
        // Nobody else is known: each test brings the players it needs.
        const auto everyone = GameStorage::getInstance().playerStorage()->getList();
        // `everyone` is the fixture's own object, since plain auto drops a reference, so removing
        // players from the storage does not disturb this loop.
        for (const auto& other : everyone) GameStorage::getInstance().playerStorage()->remove(other);
    }
    void TearDown() override {
        dropOthers();
        // Requests still in flight are failed first and the posted work runs after that, so that
        // whatever the failures queue is run while the fixture still exists.
        fake->failAll();
        rt.runPosted();
        HTTPConnect::serverPath(previousBase_);
    }

    // A player at `step` with `zelvo` points, on a built screen.
    void start(int step, int zelvo = 0) {
        // The player is set before build(), so the screen starts with this tutorial step.
        // `tutorial` belongs to the screen just built and has to be fetched again after each
        // build.
        player(1000, zelvo, 25, Json{{"tutorial_step", step}});
        build();
        tutorial = screen->tutorialController();
    }
    // Another player, online in the game and in no chain unless told.
    void other(int id, bool isFriend, bool online = true) {
        // Players are remembered in others_, because the storage would otherwise carry them into
        // the next case or test and they would count as partners there.
        others_.push_back(GameStorage::getInstance().playerStorage()->add(
            Json{{"id", id}, {"user_id", id}, {"username", "P" + std::to_string(id)}, {"is_friend", isFriend},
                 {"in_game", true}, {"in_chain", 0}, {"is_online", online}}));
    }
    // The chain of the two steps, started; `first` and `second` are its steps.
    void runChain() {
        chain = std::make_shared<SerialCommand>("welcome");
        first = std::make_shared<TutorialCommand>();
        second = std::make_shared<TutorialStep2Command>();
        // The listeners are added before the chain starts: a step that passes at once could
        // otherwise complete with nobody writing it down.
        first->addEventListener(Command::COMPLETE, [this] { journal.push_back("tutorial_step_1"); });
        second->addEventListener(Command::COMPLETE, [this] { journal.push_back("tutorial_step_2"); });
        chain->add(first);
        chain->add(second);
        chain->start();
        // Ticks of zero length run work queued for the next tick, and the work this queues in
        // turn, without moving the virtual clock. A first step that passes at once has thus handed
        // over to the second before the test looks.
        for (int i = 0; i < 4; ++i) rt.advance(0);
    }
    void dropOthers() {
        for (const auto& other : others_) GameStorage::getInstance().playerStorage()->remove(other);
        // Emptying the list makes a second call harmless: some tests call this between their
        // cases, and TearDown calls it again.
        others_.clear();
    }
    // Lists the tutorial steps posted to the server in the order of the requests, each with a
    // semicolon. One save of step 1 gives "1;", two would give "1;1;", and no save gives an empty
    // string, so a repeated save shows as clearly as a missing one.
    std::string saved() const {
        std::string out;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find("users/is-tutorial") != std::string::npos)
                out += test::valueOf(fake->request(i).form, "tutorial_step") + ";";
        return out;
    }
    static std::shared_ptr<IPlayer> current() { return GameStorage::getInstance().playerStorage()->current(); }
    // Sends just the storage's event and forms no chain, so whatever follows comes from the
    // listeners of CHAIN_CREATE.
    void chainCreated() { GameStorage::getInstance().chainStorage()->dispatchEventWith(ChainStorage::CHAIN_CREATE); }

    // Declared before `installed`, which is built from it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<test::FakeTransport> fake = std::make_shared<test::FakeTransport>();
    test::InstalledTransport installed{fake};
    std::shared_ptr<TutorialController> tutorial;
    std::shared_ptr<SerialCommand> chain;
    std::shared_ptr<TutorialCommand> first;
    std::shared_ptr<TutorialStep2Command> second;
    std::vector<std::string> journal;

private:
    std::string previousBase_;
    std::vector<std::shared_ptr<IPlayer>> others_;
};

TEST_F(TutorialStepsTest, TheStepsStandLastInTheChainAndRemoveThemselves) {
    const std::vector<std::string> seven{"sale", "friends_strangers_switcher", "fullscreen", "gift", "fb_bonus", "bonus", "tournament"};
    TutorialCommand one;
    TutorialStep2Command two;
    EXPECT_EQ(one.name(), "tutorial_step_1");
    EXPECT_EQ(two.name(), "tutorial_step_2");
    EXPECT_EQ(one.after(), seven);
    std::vector<std::string> afterOne{"tutorial_step_1"};
    // The second step names the first one and then the same seven, which keeps it behind
    // tutorial_step_1 and gives eight names in all.
    afterOne.insert(afterOne.end(), seven.begin(), seven.end());
    EXPECT_EQ(two.after(), afterOne);
    EXPECT_TRUE(one.autoRemove());
    EXPECT_TRUE(two.autoRemove());
}

TEST_F(TutorialStepsTest, ANewPlayersChainWaitsOnTheFirstHintAndGoesOnThirtyFramesAfterASpin) {
    start(0);
    screen->startRotation(1);  // before the hint is on screen: nothing to finish
    EXPECT_EQ(current()->tutorialStep(), 0);
    runChain();
    ASSERT_TRUE(std::dynamic_pointer_cast<TutorialSpinButtons>(tutorial->component()));
    frames(60);
    EXPECT_TRUE(journal.empty()) << "the chain waits on the hint";

    screen->startRotation(-1);
    // The step number moves and is posted within startRotation(), while the chain is still held
    // until the hint has scaled out. Saving and completing are two separate moments.
    EXPECT_EQ(current()->tutorialStep(), 1);
    EXPECT_EQ(saved(), "1;");
    // The end of the wait is bracketed: two frames before SCALE_FRAMES nothing has completed, and
    // four frames later, two past it, the step is done. The tick of zero length then lets the
    // chain move on.
    frames(TutorialController::SCALE_FRAMES - 2);
    EXPECT_TRUE(journal.empty()) << "the hint still scales out";
    frames(4);
    rt.advance(0);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], "tutorial_step_1");
    // The second step runs on: too few points, it waits.
    EXPECT_EQ(second->stepCheck(), TutorialStep2Command::WAIT_POINTS);
    EXPECT_EQ(tutorial->component(), nullptr);
}

TEST_F(TutorialStepsTest, TheSecondHintWaitsForThirtyPointsThenShowsOnTheStrangersTab) {
    start(1, 25);
    other(901, false);       // a stranger who could play
    other(902, true, false);  // a friend who is offline
    runChain();
    EXPECT_EQ(journal, std::vector<std::string>{"tutorial_step_1"}) << "the first hint was seen";
    ASSERT_EQ(second->stepCheck(), TutorialStep2Command::WAIT_POINTS);
    // 29 points still hold the step and 30 let it pass, so the limit is inclusive. The change is
    // noticed within the setter call, with no tick in between.
    current()->resources()->zelvo(29);
    EXPECT_EQ(second->stepCheck(), TutorialStep2Command::WAIT_POINTS);
    current()->resources()->zelvo(30);
    EXPECT_EQ(second->stepCheck(), TutorialStep2Command::WAIT_HINT);
    rt.advance(0);
    // Stranger 901 is the one possible partner, as friend 902 is offline, so the hint opens the
    // strangers' tab. The switch is looked at after a tick, although WAIT_HINT was reached at
    // once.
    EXPECT_EQ(screen->stageFreands()->currentState(), "stranger");
    ASSERT_TRUE(std::dynamic_pointer_cast<TutorialChain>(tutorial->component()));

    // Its close button ends the step once the hint has hidden.
    tutorial->component()->closeButton()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_EQ(current()->tutorialStep(), 2);
    frames(TutorialController::SCALE_FRAMES + 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"tutorial_step_1", "tutorial_step_2"}));
    // A finished step must keep no listeners, or later points, players or chains would still reach
    // it.
    EXPECT_FALSE(second->listening());
}

TEST_F(TutorialStepsTest, AFriendWhoComesOnlineIsThePartnerAndAnOpenPopupHoldsTheHint) {
    start(1, 40);
    // The strangers show first, so that the hint's switch back to the friends is seen.
    CommandsManager::getInstance().DispatchCommand(SwitchFSTabCommand::NAME, Json{{"state", "stranger"}});
    rt.advance(0);
    ASSERT_EQ(screen->stageFreands()->currentState(), "stranger");
    runChain();
    ASSERT_EQ(second->stepCheck(), TutorialStep2Command::WAIT_PARTNER) << "nobody to play with";
    // The popup is opened while the step still waits for a partner. When friend 903 arrives, the
    // step therefore goes on to WAIT_POPUPS and not to the hint: points, partner and popups are
    // waited for in that order.
    screen->popupWindows()->createPopub(PopupWindowsController::PAY_TABLE);
    other(903, true);
    EXPECT_EQ(second->stepCheck(), TutorialStep2Command::WAIT_POPUPS);
    EXPECT_EQ(tutorial->component(), nullptr);
    screen->popupWindows()->checkExist(PopupWindowsController::PAY_TABLE)->close();
    EXPECT_EQ(second->stepCheck(), TutorialStep2Command::WAIT_HINT);
    rt.advance(0);
    EXPECT_EQ(screen->stageFreands()->currentState(), "freand");
    EXPECT_TRUE(tutorial->component());
}

TEST_F(TutorialStepsTest, AChainFormedDuringAnyWaitEndsTheStepWithoutAHint) {
    // Each row satisfies the waits before its own and fails its own: 10 points with a partner at
    // hand, 40 points with nobody to play with, 40 points and a partner behind an open popup.
    const struct {
        const char* wait;
        int zelvo;
        bool partner, popup;
        int stepCheck;
    } cases[] = {{"points", 10, true, false, TutorialStep2Command::WAIT_POINTS},
                 {"partner", 40, false, false, TutorialStep2Command::WAIT_PARTNER},
                 {"popups", 40, true, true, TutorialStep2Command::WAIT_POPUPS}};
    // The ids run on through the cases, so no player comes back under an old id: 911 and 912 in
    // the first case, 913 in the second, 914 and 915 in the third.
    int id = 910;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        journal.clear();
        start(1, c.zelvo);
        if (c.partner) other(++id, false);
        if (c.popup) screen->popupWindows()->createPopub(PopupWindowsController::PAY_TABLE);
        runChain();
        ASSERT_EQ(second->stepCheck(), c.stepCheck);
        // The event ends the step within this call: the journal is read straight after it, with no
        // tick.
        chainCreated();
        EXPECT_EQ(journal, (std::vector<std::string>{"tutorial_step_1", "tutorial_step_2"}));
        EXPECT_FALSE(second->listening());
        // Nothing brings the hint back in this run.
        current()->resources()->zelvo(c.zelvo + 50);
        // With the added points, an online friend, the popup closed and one more chain event, all
        // that the step had waited for is now there. A listener left behind would show the hint or
        // complete the step a second time.
        other(++id, true);
        if (c.popup) screen->popupWindows()->checkExist(PopupWindowsController::PAY_TABLE)->close();
        chainCreated();
        EXPECT_EQ(tutorial->component(), nullptr);
        // Ending on a chain is not the same as seeing the hint: the progress stays at 1 and
        // nothing is posted, which saved() confirms after the loop.
        EXPECT_EQ(current()->tutorialStep(), 1);
        EXPECT_EQ(journal.size(), 2u);
        dropOthers();
        screen->dispose();
        screen.reset();
    }
    EXPECT_EQ(saved(), "");
}

TEST_F(TutorialStepsTest, APlayerPastTheTutorialPassesBothStepsAtOnceAndNothingListens) {
    // Step 2 is a player done with both hints, step 0 one who has seen neither. Both get 100
    // points and an online friend, so neither of those waits can be what decides here.
    for (int step : {2, 0}) {
        SCOPED_TRACE(step);
        journal.clear();
        start(step, 100);
        other(920 + step, true);
        if (step == 2) {
            runChain();
            EXPECT_EQ(journal, (std::vector<std::string>{"tutorial_step_1", "tutorial_step_2"}));
        } else {
            // The second step alone for a player who has not seen the first hint.
            second = std::make_shared<TutorialStep2Command>();
            second->addEventListener(Command::COMPLETE, [this] { journal.push_back("tutorial_step_2"); });
            // Started without the chain, because for a player at step 0 the first step would hold
            // the second back until a spin.
            second->start();
            rt.advance(0);
            EXPECT_EQ(journal, std::vector<std::string>{"tutorial_step_2"});
        }
        EXPECT_FALSE(second->listening()) << "not even for a chain";
        EXPECT_EQ(tutorial->component(), nullptr);
        chainCreated();
        EXPECT_EQ(journal.back(), "tutorial_step_2");
        dropOthers();
        screen->dispose();
        screen.reset();
    }
}

}  // namespace
}  // namespace zelvo
