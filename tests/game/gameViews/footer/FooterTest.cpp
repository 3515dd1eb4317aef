/*
 * Drives the footer with pointer events and direct calls and reads back button states, skins,
 * texts, sounds and positions. A click on a spin button only asks the game screen for a spin; the
 * screen here records the direction and starts nothing. The states change when the footer itself
 * is told: startRotation blocks both buttons, stormStart turns the second one to chosen as well,
 * and newSpin frees them. Free spins, silver win and stage width are shared globals, so a test
 * sets them first and then calls the method that reads them, and the fixture puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/utils/FrameFixture.h"
#include "gameViews/GameMain.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/footer/buttonsSpin/ButtonsSpin.h"
#include "platform/display/Point.h"
#include "platform/display/Stage.h"
#include "ui/components/buttons/vButton.h"
#include "ui/components/buttons/ButtonSound.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

using State = ButtonSpinVersion2::State;

// The game screen, writing down the spins it is asked for.
class SpinRecorder : public GameMain {
public:
    std::vector<double> spins;
    // Doesn't call the base method, so no drum turns and the footer isn't told of a spin. That is
    // why the buttons stay clickable after a recorded click.
    void startRotation(double direction, int, int) override { spins.push_back(direction); }
};

// The footer alone on the stage at the bottom edge of the design stage, with the generated art.
class FooterTest : public test::FrameFixture {
protected:
    std::shared_ptr<SpinRecorder> screen = std::make_shared<SpinRecorder>();
    std::shared_ptr<Footer> footer = std::make_shared<Footer>();
    std::vector<std::string> sounds;
    // The member is initialised before SetUp overwrites the global, so it holds the width to
    // restore at the end.
    int stageWidth = InterfaceVars::STAGE_WIDTH;

    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    void SetUp() override {
        InterfaceVars::STAGE_WIDTH = 1100;
        screen->preInit();
        ButtonSound::listener([this](const std::string& name) { sounds.push_back(name); });
        director.stage().addChild(footer);
        footer->initClass();
        // With its origin at 724, the bottom of the design stage, the footer's content lies at
        // negative y.
        footer->y(724);
    }
    void TearDown() override {
        // The listener's lambda holds this, so it is removed before the fixture and its sounds
        // vector go away.
        ButtonSound::listener(nullptr);
        footer->dispose();
        InterfaceVars::STAGE_WIDTH = stageWidth;
        MainServerVars::user().spins(0);
        MainServerVars::user().winningSilver(0);
    }
    ButtonsSpin& pair() { return *footer->buttonsSpin(); }
    std::pair<State, State> states() { return {pair().leftButton()->state(), pair().rightButton()->state()}; }
    platform::display::Point middle(const ButtonSpinVersion2& button) {
        // Bounds are taken in stage coordinates because the pointer calls expect them; the
        // button's own x and y are relative to its parent.
        const auto b = button.getBounds(&director.stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void clickAt(const ButtonSpinVersion2& button) {
        const auto p = middle(button);
        director.stage().pointerDown(p.x, p.y);
        director.stage().pointerUp(p.x, p.y);
    }
    // Joins the visible fields in the order number, plural, singular: three free spins give "3
    // SPINS", one gives "1 SPIN", none gives "SPIN".
    static std::string texts(const ButtonSpinVersion2& b) {
        std::string out;
        for (const auto& f : {b.textNumber(), b.textSpins(), b.textSpin()}) {
            if (f->visible()) out += (out.empty() ? "" : " ") + f->text();
        }
        return out;
    }
    // The skin each state shows: the only picture of the button's view at full alpha.
    static int shownSkin(const ButtonSpinVersion2& b) {
        // -1 means that no skin shows and -2 that several do. Neither is a state's index, so both
        // fail a comparison with a real state. Once at -2 the value stays there, however many more
        // skins are visible.
        int shown = -1;
        for (int s = 0; s < vButton::STATE_COUNT; ++s) {
            const auto& p = b.view()->picture(s);
            if (p && p->alpha() > 0) shown = shown == -1 ? s : -2;
        }
        return shown;
    }
};

TEST_F(FooterTest, ButtonStatesThroughASpinAndTheStorm) {
    EXPECT_EQ(states(), std::make_pair(State::Up, State::Up));
    EXPECT_EQ(shownSkin(*pair().leftButton()), vButton::UP);
    // -1 is the left, blue button and 1 the right, red one. The picked side turns chosen, the
    // other disabled, and neither takes clicks.
    footer->startRotation(-1);
    EXPECT_EQ(states(), std::make_pair(State::Choosen, State::Disabled));
    EXPECT_EQ(shownSkin(*pair().leftButton()), vButton::CHOOSEN);
    EXPECT_EQ(shownSkin(*pair().rightButton()), vButton::DISABLED);
    EXPECT_FALSE(pair().leftButton()->clicked());
    EXPECT_FALSE(pair().rightButton()->clicked());
    EXPECT_EQ(pair().leftButton()->fontState(), ButtonSpinVersion2::GRAY);
    EXPECT_EQ(sounds, std::vector<std::string>{"spin_btn_generic_btn_blue"});
    footer->stormStart();  // red turns from disabled to chosen, blue stays chosen
    EXPECT_EQ(states(), std::make_pair(State::Choosen, State::Choosen));
    EXPECT_EQ(shownSkin(*pair().rightButton()), vButton::CHOOSEN);
    // Both globals must be set before newSpin, which takes the free spin text and the win from
    // them.
    MainServerVars::user().spins(3);
    MainServerVars::user().winningSilver(120);
    footer->newSpin();
    EXPECT_EQ(states(), std::make_pair(State::Up, State::Up));
    EXPECT_EQ(shownSkin(*pair().rightButton()), vButton::UP);
    EXPECT_TRUE(pair().leftButton()->clicked());
    EXPECT_EQ(pair().leftButton()->fontState(), ButtonSpinVersion2::WHITE);
    EXPECT_EQ(pair().directionOfRotation(), 0);
    EXPECT_EQ(texts(*pair().rightButton()), "3 SPINS");
    // The win counts up over about 48 frames, so 60 are enough to reach 120.
    frames(60);
    EXPECT_EQ(footer->betAndWin()->win().view()->value()->text(), "120");

    footer->startRotation(1);
    EXPECT_EQ(states(), std::make_pair(State::Disabled, State::Choosen));
    EXPECT_EQ(sounds.back(), "spin_btn_generic_btn_red");
    EXPECT_FALSE(footer->betAndWin()->win().view()->value()->visible());  // the win went to 0
    // Direction 0 stands for no spin and puts both buttons back to up, just as newSpin does.
    pair().startRotation(0);
    EXPECT_EQ(states(), std::make_pair(State::Up, State::Up));
}

TEST_F(FooterTest, ClicksAskTheScreenToSpinAndBlockedButtonsIgnorePresses) {
    clickAt(*pair().rightButton());
    clickAt(*pair().leftButton());
    EXPECT_EQ(screen->spins, (std::vector<double>{1, -1}));
    // The pair keeps the direction of the last click even though no spin followed.
    EXPECT_EQ(pair().directionOfRotation(), -1);
    // A press plays no press sound (and a refused spin leaves both buttons up).
    for (const auto& s : sounds) EXPECT_NE(s, "generic_btn_03_press");
    EXPECT_NE(pair().leftButton()->state(), State::Choosen);
    // Only this call blocks the buttons; the clicks before it did not. The two clicks after it
    // must leave the recorder at two entries.
    footer->startRotation(-1);
    clickAt(*pair().rightButton());
    clickAt(*pair().leftButton());
    EXPECT_EQ(screen->spins.size(), 2u);
    // A press that is still down when its button turns chosen ends without a click.
    footer->newSpin();
    // The press lands on a free button and the spin blocks it before the release. The release must
    // neither ask for a third spin nor overwrite the new states.
    const auto p = middle(*pair().rightButton());
    director.stage().pointerDown(p.x, p.y);
    EXPECT_EQ(pair().rightButton()->state(), State::Down);
    footer->startRotation(-1);  // a spin from the arrow keys meanwhile
    director.stage().pointerUp(p.x, p.y);
    EXPECT_EQ(screen->spins.size(), 2u);
    EXPECT_EQ(states(), std::make_pair(State::Choosen, State::Disabled));
}

TEST_F(FooterTest, TheOverSoundPlaysOnEveryEntryIntoOverAlsoRightAfterAPress) {
    const auto p = middle(*pair().rightButton());
    director.stage().pointerMove(p.x, p.y);
    EXPECT_EQ(sounds, std::vector<std::string>{"generic_btn_08_over"});
    director.stage().pointerDown(p.x, p.y);
    director.stage().pointerUp(p.x, p.y);
    director.stage().pointerMove(p.x + 1, p.y);
    // One sound for the first entry and one for the return to the over state after the press. The
    // last move, 1 px within the button, is no further entry.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "generic_btn_08_over"), 2);
}

TEST_F(FooterTest, FreeSpinTextsAndTheirSide) {
    struct Case {
        int spins;
        const char* shown;
    };
    // A negative count is treated like zero and shows the plain "SPIN" without a number.
    for (const Case& c : {Case{0, "SPIN"}, Case{1, "1 SPIN"}, Case{2, "2 SPINS"}, Case{25, "25 SPINS"},
                          Case{-1, "SPIN"}}) {
        MainServerVars::user().spins(c.spins);
        footer->updateSpinsInButtons();
        EXPECT_EQ(texts(*pair().leftButton()), c.shown) << c.spins;
        EXPECT_EQ(texts(*pair().rightButton()), c.shown) << c.spins;
    }
    // Blue's texts stand right (towards the middle), red's left.
    EXPECT_EQ(pair().leftButton()->burrelRotation(), ButtonSpinVersion2::RIGHT);
    EXPECT_EQ(pair().leftButton()->textSpin()->x(), 55);
    EXPECT_EQ(pair().rightButton()->burrelRotation(), ButtonSpinVersion2::LEFT);
    EXPECT_EQ(pair().rightButton()->textSpin()->x(), 0);
    EXPECT_EQ(pair().rightButton()->textSpins()->y(), 60);
    // Bought free spins appear in the middle of a spin without changing the states.
    footer->startRotation(1);
    MainServerVars::user().spins(5);
    footer->updateSpinsInButtons();
    EXPECT_EQ(texts(*pair().leftButton()), "5 SPINS");
    EXPECT_EQ(states(), std::make_pair(State::Disabled, State::Choosen));
    // The number appears while the left button is disabled, so it must take the grey of the
    // blocked state rather than white.
    EXPECT_EQ(pair().leftButton()->textNumber()->color(), ButtonSpinVersion2::GRAY_COLOR);
}

TEST_F(FooterTest, LayoutForTheThreeWidths) {
    struct Case {
        int width;
        int d;
    };
    // d is the extra distance of the buttons from the middle. The three values fit 100 - (1100 -
    // width) / 5, rounded: for 965 that is 100 - 27 = 73, for 908 it is 61.6, so 62.
    for (const Case& c : {Case{1100, 100}, Case{965, 73}, Case{908, 62}}) {
        InterfaceVars::STAGE_WIDTH = c.width;
        footer->resizeContent();
        // Halves round up: a width of 965 has its middle at 482.5, which becomes 483. The
        // background's offset below isn't rounded and stays at -67.5.
        const double middle = std::floor(c.width / 2.0 + 0.5);
        EXPECT_EQ(pair().x(), middle) << c.width;
        EXPECT_EQ(footer->betAndWin()->x(), middle);
        EXPECT_EQ(footer->betAndWin()->y(), -52);
        EXPECT_EQ(footer->footerBackground()->x(), (c.width - 1100) / 2.0);
        EXPECT_EQ(pair().rightButton()->x(), c.d + 150) << c.width;
        EXPECT_EQ(pair().rightImage()->x(), c.d + 150);
        EXPECT_EQ(pair().textRight()->x(), c.d + 165);
        // Subtracting the button's width mirrors the two sides: at width 1100 the right button
        // begins at 250 and the left one ends at -250.
        EXPECT_EQ(pair().leftButton()->x(), -c.d - 150 - pair().leftButton()->width());
        EXPECT_EQ(pair().leftImage()->x(), pair().leftButton()->x());
        EXPECT_EQ(pair().textLeft()->x(), pair().leftButton()->x() + 45);
        EXPECT_EQ(pair().leftButton()->y(), -124);
        EXPECT_EQ(pair().textLeft()->y(), -18);
    }
    // The background's bottom edge is the footer's origin.
    const auto& bg = footer->footerBackground()->picture();
    ASSERT_TRUE(bg);
    // Together with the footer's y of 724 this puts the picture's lower edge on the bottom of the
    // stage, with no gap beneath it.
    EXPECT_EQ(bg->y() + bg->height(), 0);
    EXPECT_EQ(pair().textLeft()->text(), "Activates blue Yin Yang");
    EXPECT_EQ(pair().textRight()->text(), "Activates red Yin Yang");
    EXPECT_EQ(pair().textRight()->color(), 0xE6A582u);
    EXPECT_EQ(pair().textRight()->fontSize(), 10);
}

}  // namespace
}  // namespace zelvo
