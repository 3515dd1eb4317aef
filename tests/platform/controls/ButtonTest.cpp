/*
 * Drives a Button through pointer events sent to a Stage and checks the state, skins, label and
 * event count that follow. The fixture tests share one stage, one button and a counter raised by
 * each TRIGGERED event; the last two tests build their own buttons. The state is read straight
 * after an input, while skins, label formats and positions are read after validate() has applied
 * the change. Pointer calls ending in 1, false stand for a finger, those with just coordinates for
 * the mouse.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas/Filters.h"
#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace platform;
using controls::Button;
using controls::ButtonState;

namespace {

// A 100 x 40 button at (50, 50) on a 400 x 300 stage, with a coloured quad per state.
struct ButtonFixture : ::testing::Test {
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(400, 300);
    std::shared_ptr<Button> button = stage->addChild(std::make_shared<Button>());
    int triggered = 0;

    void SetUp() override {
        button->x(50);
        button->y(50);
        button->setSize(100, 40);
        button->skin(ButtonState::Up, std::make_shared<display::Quad>(10, 10, 0x0000FF));
        button->skin(ButtonState::Down, std::make_shared<display::Quad>(10, 10, 0x000080));
        button->skin(ButtonState::Hover, std::make_shared<display::Quad>(10, 10, 0x8080FF));
        button->skin(ButtonState::Disabled, std::make_shared<display::Quad>(10, 10, 0x808080));
        // The listener only adds to the counter, so a test that runs several cases sets it back to
        // zero before each one.
        button->addEventListener(Button::TRIGGERED, [this] { ++triggered; });
    }

    // A finger (not the mouse) pressed at one point and lifted at another.
    void tap(double x0, double y0, double x1, double y1) {
        stage->pointerDown(x0, y0, 1, false);
        // The move is sent when the two points differ, so a tap in place is a bare down and up,
        // while a drag reports its end point before the lift.
        if (x1 != x0 || y1 != y0) stage->pointerMove(x1, y1, 1, false);
        stage->pointerUp(x1, y1, 1, false);
    }
};

}  // namespace

TEST_F(ButtonFixture, OnlyATouchThatBeginsAndEndsOnTheButtonTriggers) {
    struct Case {
        const char* what;
        double x0, y0, x1, y1;
        int expected;
    };
    // The button covers x 50 to 150 and y 50 to 90 on the stage, so (60, 60) to (140, 80) stays
    // inside and counts once, while (300, 200) and (10, 10) lie outside.
    for (const Case& c : {Case{"on, on", 100, 70, 100, 70, 1}, Case{"on, moved about, on", 60, 60, 140, 80, 1},
                          Case{"on, off", 100, 70, 300, 200, 0}, Case{"off, on", 300, 200, 100, 70, 0},
                          Case{"off, off", 10, 10, 20, 20, 0}}) {
        triggered = 0;
        tap(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(triggered, c.expected) << c.what;
        EXPECT_EQ(button->currentState(), ButtonState::Up) << c.what;
    }
}

TEST_F(ButtonFixture, APressShowsDownOverTheButtonAndUpWhenTheFingerLeaves) {
    stage->pointerDown(100, 70, 1, false);
    EXPECT_EQ(button->currentState(), ButtonState::Down);
    button->validate();
    EXPECT_EQ(button->currentSkin(), button->skin(ButtonState::Down));
    EXPECT_TRUE(button->skin(ButtonState::Down)->visible());
    EXPECT_FALSE(button->skin(ButtonState::Up)->visible());
    // The finger stays down through both moves. Leaving shows Up without ending the press, since
    // coming back to (110, 70) shows Down again and the lift there still triggers.
    stage->pointerMove(300, 200, 1, false);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
    stage->pointerMove(110, 70, 1, false);
    EXPECT_EQ(button->currentState(), ButtonState::Down);
    stage->pointerUp(110, 70, 1, false);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonFixture, ADisabledButtonShowsItsLookAndNeverTriggers) {
    button->isEnabled(false);
    button->validate();
    EXPECT_EQ(button->currentState(), ButtonState::Disabled);
    EXPECT_TRUE(button->skin(ButtonState::Disabled)->visible());
    tap(100, 70, 100, 70);
    stage->pointerMove(100, 70);  // the mouse hovering
    stage->pointerDown(100, 70);
    stage->pointerUp(100, 70);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(button->currentState(), ButtonState::Disabled);

    // Disabled in the middle of a press: the release does nothing either.
    button->isEnabled(true);
    stage->pointerDown(100, 70, 1, false);
    button->isEnabled(false);
    stage->pointerUp(100, 70, 1, false);
    EXPECT_EQ(triggered, 0);
    // Enabling again gives Up and not Down, so the press cut off above is not taken up again.
    button->isEnabled(true);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
}

TEST_F(ButtonFixture, TheMinimumTouchAreaHitsAtItsEdgeAndMissesJustOutside) {
    // 100 x 40 grown to 120 x 60 about the centre: 10 px more to each side, from x 40 and y 40.
    button->minTouchWidth(120);
    button->minTouchHeight(60);
    // The hit area is in the button's own coordinates: 20 px more each way put its corner at (-10,
    // -10), which is (40, 40) on the stage for a button at (50, 50).
    EXPECT_EQ(button->hitArea(), (display::Rectangle{-10, -10, 120, 60}));
    struct Case {
        double x, y;
        bool hits;
    };
    // The left and top edges belong to the area, the right and bottom ones do not: 40 hits, while
    // 40 + 120 = 160 and 40 + 60 = 100 miss.
    for (const Case& c : {Case{40, 70, true}, Case{39.9, 70, false}, Case{159.9, 70, true}, Case{160, 70, false},
                          Case{100, 40, true}, Case{100, 39.9, false}, Case{100, 99.9, true}, Case{100, 100, false}}) {
        // A miss falls through to the stage itself, not to null. The cast gives both arms of the
        // conditional one pointer type, as Button* and Stage* do not convert to each other.
        EXPECT_EQ(stage->hitTest({c.x, c.y}, true), c.hits ? static_cast<display::DisplayObject*>(button.get()) : stage.get()) << c.x << "," << c.y;
        triggered = 0;
        tap(c.x, c.y, c.x, c.y);
        EXPECT_EQ(triggered, c.hits ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(ButtonFixture, HoverComesAndGoesForAPointerAndNeverForAFinger) {
    button->useHandCursor(true);
    stage->pointerMove(100, 70);
    EXPECT_EQ(button->currentState(), ButtonState::Hover);
    EXPECT_EQ(stage->cursor(), display::Cursor::Hand);
    stage->pointerMove(110, 72);
    EXPECT_EQ(button->currentState(), ButtonState::Hover);
    stage->pointerDown(110, 72);
    EXPECT_EQ(button->currentState(), ButtonState::Down);
    stage->pointerUp(110, 72);
    EXPECT_EQ(triggered, 1);
    stage->pointerMove(112, 72);  // the pointer moves on over it
    EXPECT_EQ(button->currentState(), ButtonState::Hover);
    EXPECT_EQ(stage->cursor(), display::Cursor::Hand);
    stage->pointerMove(300, 200);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
    EXPECT_EQ(stage->cursor(), display::Cursor::Auto);
    stage->pointerMove(100, 70);
    // The pointer leaves the stage from on top of the button, with no move outside it first, and
    // that ends the hover too.
    stage->pointerLeave();
    EXPECT_EQ(button->currentState(), ButtonState::Up);

    // A finger: down while pressed, up afterwards, never hover, never the hand.
    stage->pointerMove(100, 70, 1, false);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
    stage->pointerDown(100, 70, 1, false);
    EXPECT_EQ(stage->cursor(), display::Cursor::Auto);
    stage->pointerUp(100, 70, 1, false);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
}

TEST_F(ButtonFixture, StatesWithoutSkinsShowTheUpSkin) {
    auto up = button->skin(ButtonState::Up);
    button->skin(ButtonState::Hover, nullptr);
    button->skin(ButtonState::Disabled, up);  // one object for two states
    EXPECT_FALSE(up->disposed());
    stage->pointerMove(100, 70);
    button->validate();
    EXPECT_EQ(button->currentSkin(), up);
    EXPECT_TRUE(up->visible());
    // Replacing the up skin keeps the old one while the disabled state still shows it.
    button->skin(ButtonState::Up, std::make_shared<display::Quad>(5, 5, 0xFF0000));
    EXPECT_FALSE(up->disposed());
    // This clears the last state that used the old skin, so the button disposes of it although
    // `up` still refers to it. Disposal follows the states that use a skin, not the shared_ptr
    // count.
    button->skin(ButtonState::Disabled, nullptr);
    EXPECT_TRUE(up->disposed());
}

TEST(Button, LabelFormatsAndShadowsFollowTheState) {
    auto stage = std::make_shared<display::Stage>(400, 300);
    auto button = stage->addChild(std::make_shared<Button>());
    button->label("BUY\r1 day");
    canvas::TextFormat up;
    up.color = 0x33120B;
    up.size = 11;
    up.bold = true;
    canvas::TextFormat disabled = up;
    disabled.color = 0x8B837B;
    button->labelFormat(ButtonState::Up, up);
    button->labelFormat(ButtonState::Disabled, disabled);
    auto shadow = std::make_shared<canvas::DropShadowFilter>(2, 45, 0x000000, 1, 0, 0);
    // Shadows are set for Disabled alone, so the filter list must be empty in Up, hold one entry
    // in Disabled and be empty again afterwards.
    button->labelShadows(ButtonState::Disabled, {shadow});
    button->setSize(99, 35);
    button->validate();
    ASSERT_TRUE(button->labelRenderer());
    EXPECT_EQ(button->labelRenderer()->textFormat().color, 0x33120Bu);
    EXPECT_TRUE(button->labelRenderer()->nativeFilters().empty());
    EXPECT_EQ(button->labelRenderer()->textField().nativeField().numLines(), 2);
    button->isEnabled(false);
    button->validate();
    EXPECT_EQ(button->labelRenderer()->textFormat().color, 0x8B837Bu);
    EXPECT_EQ(button->labelRenderer()->nativeFilters().size(), 1u);
    // Hover has no format or shadows of its own: the up state's show.
    button->isEnabled(true);
    stage->pointerMove(20, 10);
    button->validate();
    EXPECT_EQ(button->currentState(), ButtonState::Hover);
    EXPECT_EQ(button->labelRenderer()->textFormat().color, 0x33120Bu);
    EXPECT_TRUE(button->labelRenderer()->nativeFilters().empty());
}

TEST(Button, ContentIsAlignedInsideTheInsetsWithItsOffsets) {
    auto button = std::make_shared<Button>();
    button->skin(ButtonState::Up, std::make_shared<display::Quad>(200, 60));
    auto icon = std::make_shared<display::Quad>(20, 20);
    button->icon(ButtonState::Up, icon);
    button->label("OK");
    button->gap(5);
    button->paddingLeft(10);
    button->paddingTop(10);
    button->horizontalAlign(controls::HorizontalAlign::Left);
    button->iconOffsetY(-3);
    button->labelOffsetX(2);
    button->validate();
    EXPECT_EQ(button->width(), 200);  // the skin's size
    EXPECT_EQ(button->height(), 60);
    EXPECT_EQ(icon->x(), 10);
    EXPECT_EQ(icon->y(), 10 + 50 / 2.0 - 10 - 3);  // centred in the 50 below the top inset
    auto label = button->labelRenderer();
    EXPECT_EQ(label->x(), 10 + 20 + 5 + 2);
    // The label is centred on 10 + 50 / 2 = 35, so the icon's offset of -3 does not move it.
    EXPECT_NEAR(label->y() + label->height() / 2, 35, 0.01);

    button->horizontalAlign(controls::HorizontalAlign::Right);
    button->validate();
    // No right inset is set, so the content is aligned to the skin's edge at 200; the label's
    // offset then pushes it 2 past that edge, hence the subtraction.
    EXPECT_NEAR(label->x() + label->width() - 2, 200, 0.01);
}
