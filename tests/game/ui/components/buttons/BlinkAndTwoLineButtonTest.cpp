// The blinking stop button and the two-line buy button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/support/FiveStates.h"
#include "game/utils/FrameFixture.h"
#include "platform/display/Stage.h"
#include "ui/components/buttons/ButtonSound.h"
#include "ui/components/buttons/CBlinckButton.h"
#include "ui/components/buttons/cButtonWithTwoFonts.h"

namespace zelvo {
namespace {

using platform::display::Texture;
using test::fiveStates;

// The button stands at (100, 100), so the tests use (150, 120) as a point on it and (700, 600) as
// a point away from it. Sounds, clicks and TRIGGERED events are recorded from the start.
class BlinkTest : public test::FrameFixture {
protected:
    void SetUp() override {
        // Set before the button is made, so a sound played while it is set up would be noticed
        // too. The listener is global and captures this fixture, which is why TearDown must clear
        // it.
        ButtonSound::listener([this](const std::string& name) { sounds.push_back(name); });
        button = director.stage().addChild(std::make_shared<CBlinckButton>());
        button->x(100);
        button->y(100);
        button->initClass(fiveStates());
        button->buttonClick([this] { ++clicks; });
        button->addEventListener(cButton::TRIGGERED, [this] { ++triggered; });
    }
    void TearDown() override { ButtonSound::listener(nullptr); }

    // Whether the look is heading for over, sampled at the given times.
    std::vector<bool> overAt(const std::vector<std::int64_t>& times) {
        std::vector<bool> out;
        for (auto t : times) {
            // The times are readings of the clock, not delays, and must not go backwards: from 0,
            // the list 399, 400 advances by 399 ms and then by 1 ms.
            rt.advance(t - rt.nowMs());
            out.push_back(button->mouseOver());
        }
        return out;
    }

    std::shared_ptr<CBlinckButton> button;
    std::vector<std::string> sounds;
    int clicks = 0;
    int triggered = 0;
};

TEST_F(BlinkTest, OverAndUpInTurnEvery400MsUntilAHoverWhichStopsItSilently) {
    EXPECT_TRUE(button->blinking());
    // The samples sit on both sides of each turn: up until 399, over from 400 to 799, up at 800
    // and over again at 1200.
    EXPECT_EQ(overAt({399, 400, 799, 800, 1200}), (std::vector<bool>{false, true, true, false, true}));
    director.stage().pointerMove(150, 120, 0, true);  // a hover: one over fade, no sound
    EXPECT_FALSE(button->blinking());
    EXPECT_TRUE(button->mouseOver());
    const auto at = rt.nowMs();
    // Samples at whole periods after the hover would catch a blink that went on: at least one of
    // them would find the button heading for up.
    EXPECT_EQ(overAt({at + 400, at + 800, at + 1200}), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(sounds.empty());

    director.stage().pointerMove(700, 600, 0, true);  // leaving starts it again, from over
    EXPECT_TRUE(button->blinking());
    const auto left = rt.nowMs();
    // The first turn after 400 ms is to over, where the button already is, so nothing changes
    // until 800 ms, when it goes to up.
    EXPECT_EQ(overAt({left + 400, left + 799, left + 800, left + 1200}), (std::vector<bool>{true, true, false, true}));
}

TEST_F(BlinkTest, APressClicksOnItsEndedPhaseWithoutASound) {
    director.stage().pointerDown(150, 120, 1, false);
    EXPECT_FALSE(button->blinking());
    director.stage().pointerMove(155, 121, 1, false);  // a small move keeps the press
    director.stage().pointerUp(155, 121, 1, false);
    // The event and the callback are separate ways to hear of a click, and one press must reach
    // each of them once.
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(button->blinking());
}

TEST_F(BlinkTest, DisabledFromItsCallbackThePendingWaitChangesNothing) {
    // This replaces the callback from SetUp, which counts as well; the single click expected below
    // shows that both did not run. The button is disabled while its own click is still being
    // handled.
    button->buttonClick([this] {
        ++clicks;
        button->allHide();
        button->stateDisabled();
    });
    director.stage().pointerDown(150, 120, 1, false);
    director.stage().pointerUp(150, 120, 1, false);
    EXPECT_EQ(clicks, 1);
    const double disabledAlpha = button->view()->picture(vButton::DISABLED)->alpha();
    // 2000 ms is five blink periods, so a wait still pending from the press would have run out and
    // changed the look.
    rt.advance(2000);
    EXPECT_DOUBLE_EQ(button->view()->picture(vButton::DISABLED)->alpha(), disabledAlpha);
    EXPECT_DOUBLE_EQ(button->view()->picture(vButton::UP)->alpha(), 0);
    EXPECT_FALSE(button->mouseOver());
}

class TwoLineTest : public test::FrameFixture {};

TEST_F(TwoLineTest, TheSecondLineTakesItsOwnColourPerStateAndShrinksToFit) {
    auto button = director.stage().addChild(std::make_shared<cButtonWithTwoFonts>());
    button->initClass(fiveStates());
    button->text("BUY");
    auto view = button->twoFontsView();
    ASSERT_TRUE(view->secondField(vButton::UP));
    // The second field exists before any second text is given; it is merely empty.
    EXPECT_EQ(view->secondField(vButton::UP)->text(), "");  // an empty second text: the first line only

    // Colours are passed as decimal numbers in strings, one for each state. Only the two states
    // checked below are filled in.
    TextStatesForButton colors;
    colors.up = "3346955";    // 0x33120B
    colors.disabled = "9143163";  // 0x8B837B
    button->fontSecondColor(colors);
    button->fontSecondSize(20);
    button->fontSecondWidth(60);
    button->fontSecondY(20);
    // The text comes last, after colour, size, width and place, so the field is checked with all
    // of them applied.
    button->secondText("30 days of luck and more");
    auto& up = *view->secondField(vButton::UP);
    EXPECT_EQ(up.text(), "30 days of luck and more");
    EXPECT_EQ(up.color(), 0x33120Bu);
    EXPECT_EQ(view->secondField(vButton::DISABLED)->color(), 0x8B837Bu);
    EXPECT_DOUBLE_EQ(up.width(), 60);
    EXPECT_DOUBLE_EQ(up.height(), 50);
    EXPECT_DOUBLE_EQ(up.y(), 20);
    EXPECT_TRUE(up.autoScale());
    // The box keeps its width of 60 and the drawn text gives way: autoScale makes the long line
    // smaller instead of letting it run out of the box.
    EXPECT_LE(up.textBounds().width, 60);  // shrunk to fit its box
    // The field lies above the label and must not take the presses meant for the button.
    EXPECT_FALSE(up.touchable());
    // Each second text lies right above its state's label, shown with the same alpha.
    EXPECT_EQ(view->getChildIndex(&up), view->getChildIndex(view->label(vButton::UP).get()) + 1);
    EXPECT_DOUBLE_EQ(up.alpha(), view->label(vButton::UP)->alpha());
}

}  // namespace
}  // namespace zelvo
