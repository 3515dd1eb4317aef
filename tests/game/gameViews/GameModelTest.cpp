// The spin state machine on the virtual clock, with recording drums, a counting chakra panel and a
// bonus wheel that stays open, around the real screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "gameViews/Clouds/FreeSpinsCloudController.h"
#include "gameViews/Clouds/ZelvoStormCloudController.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"
#include "gameViews/footer/Footer.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/queue/TaskEnums.h"

namespace zelvo::test {
namespace {

// Counts how often the model asks the panel to prepare for a new spin and still passes each call
// on to the real panel. The count lets the tests prove that one ended spin leads to exactly one
// check, whatever notices come late.
class CountingChakraPanel : public ChakraPanelController {
public:
    int checks = 0;
    // These tests follow the spin requests: the panel's catalogue request stays out of the way.
    void chackrasStartInformation() override {}
    void updateChackrasBeforeNewSpin() override {
        ++checks;
        ChakraPanelController::updateChackrasBeforeNewSpin();
    }
};

// A bonus wheel that stays open until the test closes it.
class HeldBonusGame : public BonusGame {
public:
    // Raises the run counter and builds nothing, so countRun() tells how often the wheel was
    // opened, and nothing in it can report an end. The test ends it through closeZelvoReel().
    void createZelvoReel() override { ++countRun_; }
};

class GameModelTest : public SlotFixture {
protected:
    std::shared_ptr<RecordingBarrel> barrel = std::make_shared<RecordingBarrel>();
    std::shared_ptr<CountingChakraPanel> chakras = std::make_shared<CountingChakraPanel>();

    // The recording drums and the counting panel go into the screen's members before build(), so
    // they are already in place when the screen is put together.
    void SetUp() override {
        SlotFixture::SetUp();
        screen->barrel_ = barrel;
        screen->chakraPanel_ = chakras;
        build();
        countStops();
    }

    // Starts a spin and answers it; the drums are then told to stand.
    void spinTo(const Answer& answer, int direction = 1) {
        // The answer comes before the drums stand, so burrelStoped() finds it ready and moves on
        // at once. The spin is left in play_win, with the notices that end it still to be sent by
        // the test.
        screen->startRotation(direction);
        answerSpin(lastSpin(), answer);
        model()->burrelStoped();
    }

    // Returns name=value strings in the order of the request's query, so comparing the vector
    // checks the order of the parameters as well as their values.
    std::vector<std::string> paramKeys(std::size_t i) const {
        std::vector<std::string> keys;
        // The token and cc travel with the request beside the spin's own parameters and are left
        // out of the comparison.
        for (const auto& [k, v] : fake->request(i).query)
            if (k != "access_token" && k != "cc") keys.push_back(k + "=" + v);
        return keys;
    }
};

TEST_F(GameModelTest, TransitionsThroughASpinWithASecondStartIgnoredAndOneCharge) {
    EXPECT_EQ(model()->gameState(), "stop");
    EXPECT_FALSE(model()->isBarrelLocked());

    screen->startRotation(-1);
    EXPECT_EQ(model()->gameState(), "barrel_move");
    EXPECT_TRUE(model()->isBarrelLocked());
    // The value is 0 while the answer is pending, 1 once it has come and -1 after the request has
    // failed.
    EXPECT_EQ(model()->existsServerResponse(), 0);
    // The charge is made at the start, before the server has answered. The same 975 after the
    // second start below shows that it is made only once.
    EXPECT_EQ(silver(), 975);
    screen->startRotation(1);  // a second start while the drums turn
    // The model is also called directly, past the screen's permission check, because the guard
    // against a second start has to hold in the model itself.
    model()->barrelStartRotation(1);
    EXPECT_EQ(silver(), 975);
    EXPECT_EQ(spinRequests().size(), 1u);
    EXPECT_EQ(barrel->calls, std::vector<std::string>{"start -1 0"});
    EXPECT_TRUE(footerSpinning());

    Answer answer;
    answer.totalSilver = 990;
    answer.winningSilver = 15;
    answerSpin(0, answer);
    EXPECT_EQ(model()->existsServerResponse(), 1);
    // The answer alone does not move the state. Only the drums standing, with the answer present,
    // leads to play_win.
    EXPECT_EQ(model()->gameState(), "barrel_move");

    model()->burrelStoped();
    EXPECT_EQ(model()->gameState(), "play_win");
    EXPECT_EQ(barrel->calls.back(), "present");
    model()->burrelStoped();  // only once
    EXPECT_EQ(std::count(barrel->calls.begin(), barrel->calls.end(), "present"), 1);

    // The gate needs three notices: the effect's end, the wheel's end and the end of the first win
    // animation. Two of them leave stops at 0, and the third ends the spin.
    model()->endZelvoEffect();
    model()->zelvoReelEnded();
    EXPECT_EQ(stops, 0);
    model()->endFirstAnimationIconWin();
    EXPECT_EQ(model()->gameState(), "stop");
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(chakras->checks, 1);
    EXPECT_FALSE(footerSpinning());
    ms(1000);  // the silver win counts up over a second
    EXPECT_EQ(shownSilverWin(), 15);
    // The notice flag is down again once the spin has ended, so the next spin has to wait for its
    // own animation.
    EXPECT_FALSE(model()->mFirstAnimationWinEnded());

    screen->startRotation(1);  // accepted again
    EXPECT_EQ(model()->gameState(), "barrel_move");
    EXPECT_EQ(spinRequests().size(), 2u);
}

TEST_F(GameModelTest, ChargesAFreeSpinOrTheBet) {
    struct Case {
        int spins, silver, rate;
        int spinsAfter, silverAfter;
        bool allowed;
    };
    // A free spin is used before silver: 1 spin with 1000 silver ends at 0 spins and still 1000.
    // Silver equal to the bet is enough, 25 - 25 = 0, while 24 is refused and kept. A negative
    // count is no free spin: -2 stays -2 and the bet is paid, 100 - 25 = 75.
    const Case cases[] = {
        {0, 1000, 25, 0, 975, true}, {0, 25, 25, 0, 0, true},  {0, 24, 25, 0, 24, false},
        {1, 1000, 25, 0, 1000, true}, {3, 0, 25, 2, 0, true},   {-2, 100, 25, -2, 75, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spins " << c.spins << " silver " << c.silver);
        // An accepted case leaves the model locked in its spin. Without this reset the next case
        // would be ignored as a second start and nothing would be charged.
        model()->initClass();
        closePopups();
        MainServerVars::user().spins(c.spins);
        player(c.silver, c.rate);
        screen->startRotation(1);
        EXPECT_EQ(model()->isBarrelLocked(), c.allowed);
        EXPECT_EQ(MainServerVars::user().spins(), c.spinsAfter);
        EXPECT_EQ(silver(), c.silverAfter);
        EXPECT_EQ(screen->popupWindows()->checkExist(PopupWindowsController::RUN_OUT_OF_COINS) != nullptr, !c.allowed);
        if (c.allowed && c.spins > 0) {
            EXPECT_EQ(shownSpins(), c.spinsAfter);
        }
        // The request of an accepted spin is failed and the posted callbacks are run here, so its
        // outcome does not arrive in the middle of the next case.
        fake->failAll();
        rt.runPosted();
    }
}

TEST_F(GameModelTest, TheSpinButtonsStartSpinsAndARefusedOneLeavesThemUp) {
    const auto& pair = *screen->footer()->buttonsSpin();
    player(24, 25);
    // buttonClick() returns the button's handler and the second pair of parentheses runs it, so
    // the press needs no pointer event.
    pair.rightButton()->buttonClick()();
    EXPECT_FALSE(model()->isBarrelLocked());
    EXPECT_NE(screen->popupWindows()->checkExist(PopupWindowsController::RUN_OUT_OF_COINS), nullptr);
    EXPECT_EQ(spinButtons(), std::make_pair(SpinLook::Up, SpinLook::Up));
    closePopups();
    player(1000, 25);
    pair.leftButton()->buttonClick()();
    EXPECT_TRUE(model()->isBarrelLocked());
    EXPECT_EQ(barrel->calls.back(), "start -1 0");
    // The pressed button shows the chosen look and the other one is disabled. The left button
    // stands for direction -1, as the drums' record shows.
    EXPECT_EQ(spinButtons(), std::make_pair(SpinLook::Choosen, SpinLook::Disabled));
}

TEST_F(GameModelTest, TheLastFreeSpinTakesTheCloudAway) {
    MainServerVars::user().spins(1);
    model()->checkCloud();
    EXPECT_TRUE(shown(*screen->freeSpinsCloud()));
    screen->startRotation(1);
    // The start takes the only free spin, 1 - 1 = 0, so the cloud goes at once and does not wait
    // for the answer.
    EXPECT_FALSE(shown(*screen->freeSpinsCloud()));
    Answer answer;
    answer.spins = 5;  // the answer grants free spins again
    answerSpin(0, answer);
    model()->burrelStoped();
    EXPECT_TRUE(shown(*screen->freeSpinsCloud()));
}

TEST_F(GameModelTest, SendsTheSpinParametersInOrder) {
    screen->startRotation(-1);
    EXPECT_EQ(fake->request(0).url, std::string(BASE) + "vadar");
    // The direction is sent as 0 for -1 and as 1 for 1, so the number on the wire differs from the
    // one given to startRotation().
    EXPECT_EQ(paramKeys(0), (std::vector<std::string>{"direction=0", "chain_user_id=0"}));
    // A failed spin ends as soon as the drums stand, without the three notices. That frees the
    // model for the second spin of this test.
    failSpin();
    model()->burrelStoped();

    auto tournament = std::make_shared<TournamentVO>();
    tournament->parseServerResponse(Json{{"id", 42}, {"left_time_round", 120}});
    current()->current_tournament(tournament);
    screen->startRotation(1);
    const std::size_t i = lastSpin();
    // With a current tournament its id goes in front of the other parameters. Without one, as in
    // the first spin, the parameter is absent and not sent as zero.
    EXPECT_EQ(paramKeys(i), (std::vector<std::string>{"tournament_id=42", "direction=1", "chain_user_id=0"}));
    current()->current_tournament(nullptr);
}

TEST_F(GameModelTest, TheGateOpensOnceWhateverTheOrderOfItsNotices) {
    // next_permutation() stops after the last order in sorting sequence, so the list has to start
    // sorted for all 3 * 2 * 1 = 6 orders to run.
    std::vector<int> order = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        // The counters keep growing over the six spins, so each round compares with its own
        // starting values.
        const int stopsBefore = stops;
        const int checksBefore = chakras->checks;
        spinTo(Answer{});
        for (std::size_t n = 0; n < order.size(); ++n) {
            // Checked before each notice is sent: after none, one or two of the three, the spin
            // must still be running.
            EXPECT_EQ(stops, stopsBefore) << "the gate opened early";
            switch (order[n]) {
                case 0: model()->endFirstAnimationIconWin(); break;
                case 1: model()->endZelvoEffect(); break;
                case 2: model()->zelvoReelEnded(); break;
            }
        }
        EXPECT_EQ(stops, stopsBefore + 1);
        EXPECT_EQ(chakras->checks, checksBefore + 1);
        // Late notices of the ended spin end nothing again.
        model()->endFirstAnimationIconWin();
        model()->endZelvoEffect();
        model()->zelvoReelEnded();
        model()->bankruptBonusClose();
        model()->endChakraPanelUpdate();
        EXPECT_EQ(stops, stopsBefore + 1);
        EXPECT_EQ(chakras->checks, checksBefore + 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(GameModelTest, NoticesBeforeTheDrumsStandAreNotHeard) {
    screen->startRotation(1);
    answerSpin(0, Answer{});
    // The answer is already there but the drums still turn. The model drops these notices instead
    // of keeping them; if it kept them, the gate would open the moment burrelStoped() is called.
    model()->endFirstAnimationIconWin();
    model()->endZelvoEffect();
    model()->zelvoReelEnded();
    model()->bankruptBonusClose();
    EXPECT_EQ(model()->gameState(), "barrel_move");
    model()->burrelStoped();
    EXPECT_EQ(stops, 0);
    EXPECT_FALSE(model()->mZelvoEffectEnded());
    // All three have to be sent again, since the early ones left no flag set.
    model()->endFirstAnimationIconWin();
    model()->endZelvoEffect();
    model()->zelvoReelEnded();
    EXPECT_EQ(stops, 1);
}

TEST_F(GameModelTest, TheBonusWheelOpensOnce3000MsAfterTheCallAndItsSumJoinsThePointsWon) {
    auto wheel = std::make_shared<HeldBonusGame>();
    screen->bonusGame_ = wheel;
    Answer answer;
    answer.zelvoReal = Json{{"firstReal", 3}, {"secondReal", 16}};
    spinTo(answer);
    // With these two notices given, only the wheel still holds the gate, so the stops counted
    // below depend on the wheel alone.
    model()->endFirstAnimationIconWin();
    model()->endZelvoEffect();
    model()->zelvoReelTimer();
    model()->addWinZelvo(4);
    // The two steps pin the delay to the millisecond: still closed at 2999, open at 3000.
    ms(2999);
    EXPECT_EQ(wheel->countRun(), 0);
    ms(1);
    EXPECT_EQ(wheel->countRun(), 1);
    EXPECT_TRUE(model()->zelvoReelOpened());
    model()->zelvoReelTimer();  // a second wait in the same spin opens nothing
    ms(5000);
    EXPECT_EQ(wheel->countRun(), 1);
    model()->reelIconPlaydSecondTime();
    EXPECT_EQ(stops, 0);  // the wheel is still open
    screen->closeZelvoReel();
    EXPECT_EQ(stops, 1);
    // The 4 points were added by hand before the wheel opened; closing it adds the answer's two
    // reals to them, 4 + 3 + 16 = 23.
    EXPECT_EQ(model()->mWinZelvo(), 4 + 3 + 16);
    ms(1000);  // a jump of the points counts up over a second
    EXPECT_EQ(shownZelvo(), 23);
}

TEST_F(GameModelTest, ABalancingBonusShowsOnlyItsWindowAndEndsTheSpinWhenItCloses) {
    Answer answer;
    // The answer carries a storm and free spins beside the balance. The balance takes precedence:
    // the storm stays off and the drums present no win.
    answer.balance = 5;
    answer.storm = true;
    answer.spins = 5;
    spinTo(answer);
    EXPECT_FALSE(MainServerVars::storm());
    EXPECT_EQ(std::count(barrel->calls.begin(), barrel->calls.end(), "present"), 0);
    auto window = screen->popupWindows()->checkExist(PopupWindowsController::BALANCING_BONUS);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(model()->gameState(), "play_win");
    EXPECT_TRUE(footerSpinning());
    // The spin waits for the window's Collect; then it ends, and the buttons show the free spins
    // the answer brought.
    ms(3000);
    EXPECT_EQ(model()->gameState(), "play_win");
    const auto balancing = std::dynamic_pointer_cast<BalancingBonusController>(window);
    // The window still waits after 3000 ms, so time alone does not collect the bonus. A failed
    // cast gives null and stops the test here, before onCollect() is called.
    ASSERT_TRUE(balancing && balancing->waiting());
    balancing->onCollect();
    EXPECT_EQ(model()->gameState(), "stop");
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    EXPECT_EQ(spinButtons(), std::make_pair(SpinLook::Up, SpinLook::Up));
    EXPECT_EQ(shownSpins(), 5);
    window->close();  // a second close changes nothing
    EXPECT_EQ(stops, 1);

    // The free spins play: the next press takes one.
    screen->startRotation(1);
    EXPECT_TRUE(model()->isBarrelLocked());
    EXPECT_EQ(shownSpins(), 4);
}

TEST_F(GameModelTest, TasksWaitForTheNewChakraWindowToClose) {
    int awarded = 0;
    // The task only counts its runs, so awarded shows the moment at which the queue is let go.
    GameStorage::getInstance().taskQueue()->register_(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION,
                                                       std::function<void()>([&] { ++awarded; }));
    spinTo(Answer{});
    auto window = screen->popupWindows()->createPopub(PopupWindowsController::NEW_CHAKRA);
    // Closing the bankrupt bonus ends a standing spin by itself; none of the three notices was
    // sent here.
    model()->bankruptBonusClose();
    EXPECT_EQ(stops, 1);  // the spin ends without waiting for the tasks
    EXPECT_EQ(awarded, 0);
    window->close();
    EXPECT_EQ(awarded, 1);
    // An index of -1 means the task is no longer in the queue, so it cannot be awarded a second
    // time.
    EXPECT_EQ(GameStorage::getInstance().taskQueue()->getTaskIndex(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION), -1);
}

TEST_F(GameModelTest, TheSendSilverWindowOpensWhenTheSettingEqualsTheWheelsOpened) {
    // The last argument is the setting, 2. The first wheel does not match it; the second does
    // (spin == 1), and the window opens. The setting is 0 afterwards, so the third wheel opens
    // nothing.
    player(1000, 25, 2);
    const auto wheel = screen->bonusGame();
    for (int spin = 0; spin < 3; ++spin) {
        spinTo(Answer{});
        model()->zelvoReelTimer();
        ms(3000);
        ASSERT_NE(wheel->window(), nullptr);
        // The wheel's own notice is left out here: it comes from the real wheel when
        // runUntilStop() has played it to its end.
        model()->endFirstAnimationIconWin();
        model()->endZelvoEffect();
        ASSERT_TRUE(runUntilStop());  // the player presses through the wheel
        const bool open = screen->popupWindows()->checkExist(PopupWindowsController::GIFT_SEND_SILVER) != nullptr;
        EXPECT_EQ(open, spin == 1) << "spin " << spin;
        if (auto w = screen->popupWindows()->checkExist(PopupWindowsController::GIFT_SEND_SILVER)) w->close();
    }
    EXPECT_EQ(current()->settings()->show_silver_popup(), 0);
}

TEST_F(GameModelTest, AFailedRequestLogsOpensTheErrorWindowAndTheSpinEnds) {
    // A queued award does not come over the error window.
    int awarded = 0;
    GameStorage::getInstance().taskQueue()->register_(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION,
                                                       std::function<void()>([&] { ++awarded; }));
    screen->startRotation(1);
    failSpin();
    EXPECT_EQ(spinRequests().size(), 3u);  // the request and its two repeats
    EXPECT_EQ(model()->existsServerResponse(), -1);
    auto window = std::dynamic_pointer_cast<ServerErrorController>(
        screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->message(), "Oops!<br>Something<br>went wrong.");
    // Three requests went out, yet only one log is sent: the failure is reported after the last
    // repeat and not for each attempt.
    const auto logs = logsSent();
    ASSERT_EQ(logs.size(), 1u);
    // The log's message field is itself JSON text inside the JSON record, so it is parsed a second
    // time before its parts can be read.
    const auto message = platform::json::parse(logs[0]["message"].get<std::string>());
    ASSERT_TRUE(message);
    EXPECT_EQ((*message)["message"], "SpinError");
    EXPECT_TRUE((*message)["response"].contains("error"));
    EXPECT_EQ(logs[0]["category"], "SERVER");
    EXPECT_EQ(logs[0]["type"], "RESPONSE");
    EXPECT_EQ(logs[0]["priority"], "5");

    model()->burrelStoped();  // the drums stand on the window stored before
    EXPECT_EQ(std::count(barrel->calls.begin(), barrel->calls.end(), "present"), 0);
    // A failed spin goes from barrel_move to stop without presenting a win, so the player can spin
    // again.
    EXPECT_EQ(model()->gameState(), "stop");
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(awarded, 0) << "the award waits for a spin that ends well";
    EXPECT_NE(GameStorage::getInstance().taskQueue()->getTaskIndex(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION), -1);

    // Trying again closes the error window and asks the screen for a new login; it does not repeat
    // the failed spin here.
    window->tryAgain();
    EXPECT_EQ(screen->reLogins, 1);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

}  // namespace
}  // namespace zelvo::test
