// The tutorial's hints: shown when their step allows, finished by their close button or by a
// spin (the spin entry finishes the first step), saved on the server, and announced when hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "game/utils/connections/FakeTransport.h"
#include "gameViews/GameModel.h"
#include "gameViews/tutorial/TutorialController.h"
#include "gameViews/tutorial/views/TutorialChain.h"
#include "gameViews/tutorial/views/TutorialSpinButtons.h"
#include "gameViews/tutorial/views/TutorialStepView.h"
#include "storage/player/IPlayer.h"
#include "ui/components/buttons/SmallCloseWhiteButton.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

class TutorialTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    void SetUp() override {
        previousBase_ = HTTPConnect::serverPath();
        HTTPConnect::serverPath("http://127.0.0.1:9/api/");
        MainServerVars::user().spins(0);
        build();
        tutorial = screen->tutorialController();
        tutorial->addEventListener(TutorialController::CLOSE, [this] { ++closes; });
    }
    void TearDown() override {
        fake->failAll();
        HTTPConnect::serverPath(previousBase_);
    }

    void newPlayer(int step, int zelvo = 0) { player(100, zelvo, 25, Json{{"tutorial_step", step}}); }
    int step() const { return GameStorage::getInstance().playerStorage()->current()->tutorialStep(); }
    // The steps saved on the server, in order.
    std::string saved() const {
        std::string out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const auto& request = fake->request(i);
            if (request.url.find("users/is-tutorial") == std::string::npos) continue;
            out += test::valueOf(request.form, "tutorial_step") + ";";
        }
        return out;
    }

    std::shared_ptr<test::FakeTransport> fake = std::make_shared<test::FakeTransport>();
    test::InstalledTransport installed{fake};
    std::shared_ptr<TutorialController> tutorial;
    int closes = 0;

private:
    std::string previousBase_;
};

TEST_F(TutorialTest, ASpinWhileTheFirstHintShowsSavesTheStepAndTheHintScalesOut) {
    newPlayer(0);
    screen->startRotation(1);  // before the hint is on screen: nothing to finish
    EXPECT_EQ(step(), 0);
    ASSERT_EQ(screen->model()->gameState(), GameModel::STATE_BARREL_MOVE);

    ASSERT_TRUE(tutorial->showTutorial());
    const auto hint = std::dynamic_pointer_cast<TutorialSpinButtons>(tutorial->component());
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->parent(), tutorial->view().get());
    EXPECT_EQ(hint->scaleX(), 0);
    frames(TutorialController::SCALE_FRAMES + 2);
    EXPECT_DOUBLE_EQ(hint->scaleX(), 1);
    // Centred on the layer's origin.
    EXPECT_NEAR(hint->x(), -hint->width() / 2, 0.5);
    EXPECT_NEAR(hint->y(), -hint->height() / 2, 0.5);

    // A spin while the drums still turn: the model ignores it, the tutorial step ends all the same.
    screen->startRotation(-1);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(saved(), "1;");
    // The first step is no longer current, and a hint scaling out is not finished again.
    tutorial->forceFinishTutorialStep(1);
    tutorial->forceFinishTutorialStep(0);
    frames(TutorialController::SCALE_FRAMES / 2);
    EXPECT_EQ(tutorial->component(), hint);
    EXPECT_EQ(closes, 0);
    frames(TutorialController::SCALE_FRAMES / 2 + 2);
    EXPECT_EQ(tutorial->component(), nullptr);
    EXPECT_EQ(hint->parent(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(saved(), "1;");
}

TEST_F(TutorialTest, TheCloseButtonFinishesTheHintAndARefusedSpinFinishesNothing) {
    newPlayer(0);
    ASSERT_TRUE(tutorial->showTutorial());
    // Too little silver for the bet: the spin is refused before the tutorial hears of it.
    player(10, 0, 25, Json{{"tutorial_step", 0}});
    screen->startRotation(1);
    EXPECT_EQ(step(), 0);
    const auto hint = tutorial->component();
    ASSERT_TRUE(hint);
    const auto& button = hint->closeButton();
    EXPECT_EQ(button->x(), hint->picture()->width() - 90 - button->width());
    EXPECT_EQ(button->y(), 40);
    button->dispatchEventWith(SmallCloseWhiteButton::TRIGGERED);
    button->dispatchEventWith(SmallCloseWhiteButton::TRIGGERED);  // a second press while hiding
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(saved(), "1;");
    frames(TutorialController::SCALE_FRAMES + 2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(tutorial->component(), nullptr);
}

TEST_F(TutorialTest, TheStepsShowOnlyWhenTheirConditionsAllow) {
    struct Case {
        int step, zelvo;
        bool shows;
    } cases[] = {
        {0, 0, true},
        {1, 29, false},  // the second hint needs 30 points
        {1, 30, true},
        {2, 100, false},  // everything seen
        {7, 100, false},  // a step this client does not know counts as all seen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.zelvo));
        newPlayer(c.step, c.zelvo);
        EXPECT_EQ(tutorial->showTutorial(), c.shows);
        EXPECT_EQ(tutorial->component() != nullptr, c.shows);
        if (c.shows && c.step == 1) {
            const auto hint = std::dynamic_pointer_cast<TutorialChain>(tutorial->component());
            ASSERT_TRUE(hint);
            frames(TutorialController::SCALE_FRAMES + 2);
            // Centred on (325, -50).
            EXPECT_NEAR(hint->x() + hint->width() / 2, TutorialChain::OFFSET_X, 0.5);
            EXPECT_NEAR(hint->y() + hint->height() / 2, TutorialChain::OFFSET_Y, 0.5);
            EXPECT_EQ(hint->closeButton()->x(), hint->picture()->width() - 40 - hint->closeButton()->width());
        }
    }
    // A new show takes the hint on screen away at once, without "close".
    newPlayer(0);
    ASSERT_TRUE(tutorial->showTutorial());
    const auto first = tutorial->component();
    ASSERT_TRUE(tutorial->showTutorial());
    EXPECT_NE(tutorial->component(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(saved(), "");
}

TEST_F(TutorialTest, ADisposedTutorialHearsNothingOfItsHidingHint) {
    newPlayer(0);
    ASSERT_TRUE(tutorial->showTutorial());
    tutorial->forceFinishTutorialStep(0);
    tutorial->dispose();
    frames(TutorialController::SCALE_FRAMES + 2);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(tutorial->component(), nullptr);
}

}  // namespace
}  // namespace zelvo
