// The state-texture button: its touch state machine, cross-fade, sounds, looks and labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/support/FiveStates.h"
#include "game/utils/FrameFixture.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/Stage.h"
#include "ui/components/buttons/ButtonSound.h"
#include "ui/components/buttons/cButton.h"

namespace zelvo {
namespace {

using platform::display::Texture;
using test::fiveStates;

// Makes the inherited member public, so the tests can ask whether a fade is still running.
class TestButton : public cButton {
public:
    using cButton::mMoldel;
};

// Places one button with five state pictures at (100, 100) and counts both ways a click is
// reported: the `buttonClick` callback and the `TRIGGERED` event.
class StateButtonTest : public test::FrameFixture {
protected:
    void SetUp() override {
        ButtonSound::listener([this](const std::string& name) { sounds.push_back(name); });
        button = director.stage().addChild(std::make_shared<TestButton>());
        button->x(100);
        button->y(100);
        // Has to come before `buttonClick`, because `initClass` drops the callback set earlier.
        button->initClass(fiveStates());
        button->buttonClick([this] { ++clicks; });
        button->addEventListener(cButton::TRIGGERED, [this] { ++triggered; });
    }
    // The listener captures this fixture and would outlive it otherwise.
    void TearDown() override { ButtonSound::listener(nullptr); }

    platform::display::Stage& stage() { return director.stage(); }
    // Reads through the picture pointer, so it may only be used for states that were given a
    // texture.
    double alpha(int state) const { return button->view()->picture(state)->alpha(); }
    // Runs frames until the fade stops; returns how many it took and the up alpha of each.
    std::vector<double> fade() {
        std::vector<double> ups;
        // The limit of 40 frames ends the loop if a fade never stops; the size checks in the tests
        // then fail instead of the run hanging.
        while (button->mMoldel->animating() && ups.size() < 40) {
            frames(1);
            ups.push_back(alpha(vButton::UP));
        }
        return ups;
    }
    // The default point lies inside the button; the other coordinates in the tests are chosen
    // relative to the same place.
    void hover(double x = 150, double y = 120) { stage().pointerMove(x, y, 0, true); }
    void leave() { stage().pointerMove(700, 600, 0, true); }

    std::shared_ptr<TestButton> button;
    std::vector<std::string> sounds;
    int clicks = 0;
    int triggered = 0;
};

// The up picture's alpha moves by 0.3 a frame and runs past the visible range before the fade
// stops, so the number of frames depends on where it started.
TEST_F(StateButtonTest, FadesTakeSevenOrSixFramesAndAReversalGoesOnFromWhereItStood) {
    // A new button's first hover starts from 1: six frames.
    hover();
    // From 1, six steps of 0.3 end at 1 - 1.8 = -0.8. The over picture mirrors it at 1.5 minus
    // that, which is 2.3.
    auto first = fade();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_NEAR(first.back(), -0.8, 1e-9);
    EXPECT_DOUBLE_EQ(alpha(vButton::OVER), 1.5 - first.back());
    leave();
    fade();  // back to up, clamped at 1.5
    hover();
    // From 1.5, six steps reach only -0.3 and the fade goes on; the seventh ends it at -0.6.
    auto fromRest = fade();
    ASSERT_EQ(fromRest.size(), 7u);
    EXPECT_NEAR(fromRest.back(), -0.6, 1e-9);

    // After a press (up at 0) the fade to up takes six frames, the last drawn at 1.8.
    stage().pointerDown(150, 120, 0, true);
    // A press doesn't fade: the down picture is fully shown and the up one hidden at once, before
    // any frame runs.
    EXPECT_DOUBLE_EQ(alpha(vButton::DOWN), 1);
    EXPECT_DOUBLE_EQ(alpha(vButton::UP), 0);
    stage().pointerUp(150, 120, 0, true);
    leave();
    auto afterPress = fade();
    ASSERT_EQ(afterPress.size(), 6u);
    EXPECT_NEAR(afterPress.back(), 1.8, 1e-9);

    // Reversed after three frames: from 0.6 it goes on up.
    hover();
    frames(3);
    EXPECT_NEAR(alpha(vButton::UP), 0.6, 1e-9);
    leave();
    auto reversed = fade();
    ASSERT_EQ(reversed.size(), 4u);
    EXPECT_NEAR(reversed.front(), 0.9, 1e-9);
    EXPECT_NEAR(reversed.back(), 1.8, 1e-9);
}

TEST_F(StateButtonTest, APressDraggedOutAndBackClicksOnceOnRelease) {
    // Being pressed and being under the pointer are tracked separately: dragging away ends the
    // second but not the first, and coming back must not count as another press.
    stage().pointerDown(150, 120, 1, false);
    EXPECT_TRUE(button->isDown());
    stage().pointerMove(200 + 51, 120, 1, false);  // 51 px beyond the right edge: the up look
    EXPECT_FALSE(button->mouseOver());
    EXPECT_TRUE(button->isDown());
    stage().pointerMove(150, 120, 1, false);
    stage().pointerUp(150, 120, 1, false);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isDown());

    stage().pointerDown(150, 120, 1, false);
    stage().pointerMove(200 + 51, 120, 1, false);
    stage().pointerUp(200 + 51, 120, 1, false);  // released away: still a click
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(triggered, 2);
}

TEST_F(StateButtonTest, TheFirstHoverAfterAPressIsSilentAndEachEntrySoundsOnce) {
    hover();
    hover(160, 125);  // moving about over it: no new sound, no new fade
    EXPECT_EQ(sounds, (std::vector<std::string>{cButton::OVER_SOUND}));
    stage().pointerDown(160, 125, 0, true);
    stage().pointerUp(160, 125, 0, true);
    // This move uses up the one silent hover that follows a press, so the entry after `leave()`
    // sounds again.
    hover(161, 125);  // the pointer resting on the button after the click
    EXPECT_TRUE(button->mouseOver());
    leave();
    hover();
    EXPECT_EQ(sounds, (std::vector<std::string>{cButton::OVER_SOUND, cButton::PRESS_SOUND, cButton::OVER_SOUND}));
    EXPECT_EQ(clicks, 1);

    // Here the switch silences both kinds of sound: neither the new entry nor the press adds to
    // the three already recorded.
    button->playSound(false);
    leave();
    hover();
    stage().pointerDown(150, 120, 0, true);
    stage().pointerUp(150, 120, 0, true);
    EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(StateButtonTest, NotClickableATouchChangesNothingButIsRecordedForStateUp) {
    // The hover and press below must leave no sound, click, fade or hand cursor, yet the button
    // still notes that the pointer is over it.
    button->clicked(false);
    hover();
    stage().pointerDown(150, 120, 0, true);
    stage().pointerUp(150, 120, 0, true);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(clicks, 0);
    EXPECT_DOUBLE_EQ(alpha(vButton::UP), 1);
    EXPECT_EQ(stage().cursor(), platform::display::Cursor::Auto);
    button->allHide();
    // Because of that note, `stateUp()` shows the over picture rather than the up one; it also
    // makes the button clickable again.
    button->stateUp();
    EXPECT_DOUBLE_EQ(alpha(vButton::OVER), 1);
    EXPECT_DOUBLE_EQ(alpha(vButton::UP), 0);
    EXPECT_TRUE(button->clicked());
}

TEST_F(StateButtonTest, AButtonMadeUnclickableDuringAPressEndsItSilently) {
    struct Case {
        const char* name;
        // A pointer to the member function that sets the look, so both cases run through the same
        // steps.
        void (cButton::*look)(double);
        int shown;
    } cases[] = {{"disabled", &cButton::stateDisabled, vButton::DISABLED},
                 {"chosen", &cButton::stateChoosen, vButton::CHOOSEN}};
    for (const auto& c : cases) {
        // Brings the button back to a clickable up look, since the case before left it unclickable
        // with another picture showing.
        button->clicked(true);
        button->allHide();
        button->stateUp();
        stage().pointerDown(150, 120, 1, false);
        (button.get()->*c.look)(1);
        stage().pointerUp(150, 120, 1, false);
        // More frames than the longest fade takes, so one wrongly started by the release would
        // have replaced the look by now.
        frames(10);
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_EQ(triggered, 0) << c.name;
        EXPECT_FALSE(button->isDown()) << c.name;
        EXPECT_DOUBLE_EQ(alpha(c.shown), 1) << c.name << ": the look set stays";
    }
    // Clickable again, the next press clicks as usual.
    button->clicked(true);
    stage().pointerDown(150, 120, 1, false);
    stage().pointerUp(150, 120, 1, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StateButtonTest, ATabChosenByItsOwnClickKeepsTheChosenLook) {
    // Replaces the fixture's callback. It runs during the release, so the button's own handling of
    // that release must not start a fade back to up afterwards.
    button->buttonClick([this] {
        button->allHide();
        button->stateChoosen();
    });
    stage().pointerDown(150, 120, 1, false);
    stage().pointerUp(150, 120, 1, false);
    frames(10);
    EXPECT_DOUBLE_EQ(alpha(vButton::CHOOSEN), 1);
    EXPECT_DOUBLE_EQ(alpha(vButton::UP), 0);
    EXPECT_FALSE(button->mMoldel->animating());
}

TEST_F(StateButtonTest, InitClassAgainReplacesTheViewAndForgetsTheCallback) {
    // Holding the old view keeps it alive, so that it can still be asked whether it was disposed.
    auto first = button->view();
    button->initClass(fiveStates());
    EXPECT_TRUE(first->disposed());
    EXPECT_NE(button->view(), first);
    stage().pointerDown(150, 120, 1, false);
    stage().pointerUp(150, 120, 1, false);
    EXPECT_EQ(clicks, 0);
    // The event listener sits on the button, not on the replaced view, so it still hears the click
    // that the forgotten callback misses.
    EXPECT_EQ(triggered, 1);
}

TEST_F(StateButtonTest, ADisposedPressedButtonIgnoresTheLaterRelease) {
    stage().pointerDown(150, 120, 1, false);
    // Disposes the button in the middle of a press. The fixture's pointer keeps the object itself
    // alive, so the release meets a disposed button and not a destroyed one.
    button->removeFromParent(true);
    stage().pointerUp(150, 120, 1, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(triggered, 0);
}

TEST_F(StateButtonTest, LabelsTakeTheirStateColourAndTheEmbeddedFontUnlessArial) {
    TextStatesForButton colors;
    // The colours are decimal strings, so they have to be parsed as numbers before they reach the
    // text format.
    colors.up = "16777215";  // 0xFFFFFF
    colors.over = "6954506";  // 0x6A1E0A
    button->text("OK");
    button->fontColor(colors);
    button->fontSize(20);
    button->fontWidth(100);
    auto& up = *button->view()->label(vButton::UP);
    auto& over = *button->view()->label(vButton::OVER);
    auto& down = *button->view()->label(vButton::DOWN);
    EXPECT_EQ(up.textFormat().color, 0xFFFFFFu);
    EXPECT_EQ(over.textFormat().color, 0x6A1E0Au);
    EXPECT_FALSE(down.textFormat().color.has_value());  // the renderer's black
    EXPECT_EQ(up.text(), "OK");
    EXPECT_DOUBLE_EQ(up.width(), 100);
    EXPECT_DOUBLE_EQ(up.height(), 50);
    // A label that took touches itself would come between the pointer and the button below it.
    EXPECT_FALSE(up.touchable());
    up.validate();
    // The default font is not embedded; naming another one below has to switch the existing
    // renderer over.
    EXPECT_FALSE(up.textRenderer()->embedFonts());
    button->fontName("Cherry Bomb");
    EXPECT_TRUE(up.textRenderer()->embedFonts());
    // Every label lies above every picture.
    auto* view = button->view().get();
    // Compares a label with the picture of a different state, which shows that the labels don't
    // merely sit above their own pictures.
    EXPECT_GT(view->getChildIndex(&down), view->getChildIndex(button->view()->picture(vButton::CHOOSEN).get()));
}

TEST_F(StateButtonTest, AStateWithoutATextureGetsNoPictureAndNoLabel) {
    TextureStatesForButton onlyUp;
    onlyUp.up = Texture::fromColor(100, 40, 0xFF2060A0);
    button->initClass(onlyUp);
    EXPECT_TRUE(button->view()->picture(vButton::UP));
    EXPECT_FALSE(button->view()->picture(vButton::OVER));
    // Asking for a state that has no picture must pass quietly and must not create a label for it.
    button->stateOver();
    EXPECT_FALSE(button->view()->label(vButton::OVER));
    EXPECT_EQ(button->view()->numChildren(), 2);  // the up picture and its label
}

}  // namespace
}  // namespace zelvo
