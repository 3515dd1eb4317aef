#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/FrameFixture.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/footer/buttonsSpin/ButtonsSpin.h"
#include "gameViews/footer/footerBetAndWin/BetAndWin.h"
#include "platform/display/Stage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

using State = ButtonSpinVersion2::State;

// The game screen, writing down the spins it is asked for.
class SpinRecorder : public GameMain {
public:
    std::vector<double> spins;
    void startRotation(double direction, int, int) override { spins.push_back(direction); }
};

class FooterTest : public test::FrameFixture {
protected:
    std::shared_ptr<SpinRecorder> screen = std::make_shared<SpinRecorder>();
    std::shared_ptr<ButtonsSpin> buttons = std::make_shared<ButtonsSpin>();
    std::shared_ptr<BetAndWin> betAndWin = std::make_shared<BetAndWin>();

    void SetUp() override {
        screen->preInit();
        buttons->initClass();
        betAndWin->initClass();
        director.stage().addChild(buttons);
        director.stage().addChild(betAndWin);
        buttons->x(550);
        buttons->y(724);
    }
    void TearDown() override {
        MainServerVars::user().spins(0);
        MainServerVars::user().winningSilver(0);
    }
    ButtonsSpin& pair() { return *buttons; }
    std::pair<State, State> states() { return {pair().leftButton()->state(), pair().rightButton()->state()}; }
    void clickAt(const ButtonSpinVersion2& button) {
        const auto b = button.getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        director.stage().pointerDown(x, y);
        director.stage().pointerUp(x, y);
    }
    static std::string texts(const ButtonSpinVersion2& b) {
        std::string out;
        for (const auto& f : {b.textNumber(), b.textSpins(), b.textSpin()}) {
            if (f->visible()) out += (out.empty() ? "" : " ") + f->text();
        }
        return out;
    }
};

TEST_F(FooterTest, ButtonStatesThroughASpinAndTheStorm) {
    EXPECT_EQ(states(), std::make_pair(State::Up, State::Up));
    pair().startRotation(-1);
    EXPECT_EQ(states(), std::make_pair(State::Choosen, State::Disabled));
    EXPECT_FALSE(pair().leftButton()->touchable());
    EXPECT_FALSE(pair().rightButton()->touchable());
    EXPECT_EQ(pair().leftButton()->fontState(), ButtonSpinVersion2::GRAY);
    pair().stormStart();  // red turns from disabled to chosen, blue stays chosen
    EXPECT_EQ(states(), std::make_pair(State::Choosen, State::Choosen));
    MainServerVars::user().spins(3);
    MainServerVars::user().winningSilver(120);
    pair().stop();
    betAndWin->win().changeWin(MainServerVars::user().winningSilver());
    EXPECT_EQ(states(), std::make_pair(State::Up, State::Up));
    EXPECT_TRUE(pair().leftButton()->touchable());
    EXPECT_EQ(pair().leftButton()->fontState(), ButtonSpinVersion2::WHITE);
    EXPECT_EQ(pair().directionOfRotation(), 0);
    EXPECT_EQ(texts(*pair().rightButton()), "3 SPINS");
    frames(60);
    EXPECT_EQ(betAndWin->win().view()->value()->text(), "120");

    pair().startRotation(1);
    betAndWin->win().changeWin(0);
    EXPECT_EQ(states(), std::make_pair(State::Disabled, State::Choosen));
    EXPECT_FALSE(betAndWin->win().view()->value()->visible());  // the win went to 0
    pair().startRotation(0);
    EXPECT_EQ(states(), std::make_pair(State::Up, State::Up));
}

TEST_F(FooterTest, ClicksAskTheScreenToSpinAndBlockedButtonsIgnorePresses) {
    clickAt(*pair().rightButton());
    clickAt(*pair().leftButton());
    EXPECT_EQ(screen->spins, (std::vector<double>{1, -1}));
    EXPECT_EQ(pair().directionOfRotation(), -1);
    // A refused spin leaves both buttons up (the screen's model never answered).
    EXPECT_NE(pair().leftButton()->state(), State::Choosen);
    pair().startRotation(-1);
    clickAt(*pair().rightButton());
    clickAt(*pair().leftButton());
    EXPECT_EQ(screen->spins.size(), 2u);
    // A press that leaves the button before the release is no click.
    pair().stop();
    betAndWin->win().changeWin(MainServerVars::user().winningSilver());
    const auto b = pair().rightButton()->getBounds(nullptr);
    director.stage().pointerDown(b.x + 10, b.y + 10);
    EXPECT_EQ(pair().rightButton()->state(), State::Down);
    director.stage().pointerMove(b.x + b.width + 200, b.y + 10);
    director.stage().pointerUp(b.x + b.width + 200, b.y + 10);
    EXPECT_EQ(screen->spins.size(), 2u);
    EXPECT_EQ(pair().rightButton()->state(), State::Up);
}

TEST_F(FooterTest, FreeSpinTextsAndTheirSide) {
    struct Case {
        int spins;
        const char* shown;
    };
    for (const Case& c : {Case{0, "SPIN"}, Case{1, "1 SPIN"}, Case{2, "2 SPINS"}, Case{25, "25 SPINS"},
                          Case{-1, "SPIN"}}) {
        MainServerVars::user().spins(c.spins);
        pair().updateSpins();
        EXPECT_EQ(texts(*pair().leftButton()), c.shown) << c.spins;
        EXPECT_EQ(texts(*pair().rightButton()), c.shown) << c.spins;
    }
    // Blue's texts stand right (towards the middle), red's left.
    EXPECT_EQ(pair().leftButton()->burrelRotation(), ButtonSpinVersion2::RIGHT);
    EXPECT_EQ(pair().leftButton()->textSpin()->x(), 55);
    EXPECT_EQ(pair().rightButton()->burrelRotation(), ButtonSpinVersion2::LEFT);
    EXPECT_EQ(pair().rightButton()->textSpin()->x(), 0);
    // Bought free spins appear in the middle of a spin without changing the states.
    pair().startRotation(1);
    betAndWin->win().changeWin(0);
    MainServerVars::user().spins(5);
    pair().updateSpins();
    EXPECT_EQ(texts(*pair().leftButton()), "5 SPINS");
    EXPECT_EQ(states(), std::make_pair(State::Disabled, State::Choosen));
    EXPECT_EQ(pair().leftButton()->textNumber()->color(), ButtonSpinVersion2::GRAY_COLOR);
}

TEST_F(FooterTest, LayoutForTheThreeWidths) {
    struct Case {
        int width;
        int d;
    };
    for (const Case& c : {Case{1100, 100}, Case{965, 73}, Case{908, 62}}) {
        pair().resizeContent(c.width);
        EXPECT_EQ(pair().rightButton()->x(), c.d + 150) << c.width;
        EXPECT_EQ(pair().rightImage()->x(), c.d + 150);
        EXPECT_EQ(pair().textRight()->x(), c.d + 165);
        EXPECT_EQ(pair().leftButton()->x(), -c.d - 150 - ButtonSpinVersion2::BUTTON_WIDTH);
        EXPECT_EQ(pair().textLeft()->x(), pair().leftButton()->x() + 45);
        EXPECT_EQ(pair().leftButton()->y(), -124);
        EXPECT_EQ(pair().textLeft()->y(), -18);
    }
    EXPECT_EQ(pair().textLeft()->text(), "Activates blue Yin Yang");
    EXPECT_EQ(pair().textRight()->text(), "Activates red Yin Yang");
    EXPECT_EQ(pair().textRight()->color(), 0xE6A582u);
}

}  // namespace
}  // namespace zelvo
