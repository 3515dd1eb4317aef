/*
 * Drives the single-line and multi-line text controls the way a user would, by sending pointer,
 * key, typed text and IME calls to a Stage and then reading the control's state and events. The
 * stage passes keys and text to whichever control has the focus, so a test first taps or calls
 * setFocus. Time moves only when a test calls advanceTime, which keeps the caret's blinking
 * repeatable. Caret positions count characters, and the pixel checks compare positions with each
 * other or with the control's edges, not with exact glyph widths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Events.h"
#include "platform/display/Stage.h"

using namespace platform;
using controls::TextArea;
using controls::TextInput;

namespace {

constexpr std::uint32_t BACKSPACE = 8, ENTER = 13, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, HOME = 36,
                        END = 35, ESCAPE = 27;

// A 200 x 30 input at (50, 50) on a 400 x 300 stage, counting its events.
struct InputFixture : ::testing::Test {
    // Must stay above input, whose initialiser adds the control to this stage: members are
    // initialised in the order of their declaration.
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(400, 300);
    std::shared_ptr<TextInput> input = stage->addChild(std::make_shared<TextInput>());
    std::vector<std::string> events;

    void SetUp() override {
        input->x(50);
        input->y(50);
        input->setSize(200, 30);
        // The lambda takes type by value because it runs long after the loop variable is gone.
        for (const char* type : {TextInput::CHANGE, TextInput::ENTER, TextInput::FOCUS_IN, TextInput::FOCUS_OUT})
            input->addEventListener(type, [this, type] { events.push_back(type); });
    }
    // Coordinates are the stage's: with the input at y 50 and 30 high, y 65 is its middle.
    void tap(double x, double y) {
        stage->pointerDown(x, y, 1, false);
        stage->pointerUp(x, y, 1, false);
    }
    int count(const std::string& type) const {
        int n = 0;
        for (auto& e : events) n += e == type;
        return n;
    }
};

}  // namespace

TEST_F(InputFixture, ATapFocusesAndEveryEditIsOneChange) {
    tap(100, 65);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(stage->focus(), input);
    EXPECT_EQ(count(TextInput::FOCUS_IN), 1);

    stage->textInput("a");
    stage->textInput("b");
    stage->textInput("\xC3\xA9");  // é: one edit, one character
    stage->keyDown(BACKSPACE);
    EXPECT_EQ(input->text(), "ab");
    // Three inserts and one Backspace make four. The two bytes of é arrive in one call and count
    // once.
    EXPECT_EQ(count(TextInput::CHANGE), 4);
    // Moving the caret and deleting nothing are no edits.
    stage->keyDown(LEFT);
    // From caret 2, behind "ab", two steps reach 0 and the third has nowhere to go. Backspace at 0
    // then has nothing to delete, so no CHANGE is sent.
    stage->keyDown(LEFT);
    stage->keyDown(LEFT);
    stage->keyDown(BACKSPACE);
    EXPECT_EQ(input->caretIndex(), 0);
    EXPECT_EQ(count(TextInput::CHANGE), 4);
    // Setting the text is one change; setting the same text none.
    input->text("xyz");
    input->text("xyz");
    EXPECT_EQ(count(TextInput::CHANGE), 5);
}

TEST_F(InputFixture, SelectRangeSelectsAndTypingReplacesTheSelection) {
    input->text("hello world");
    input->setFocus();
    input->selectRange(6, 11);
    EXPECT_EQ(input->selectedText(), "world");
    EXPECT_EQ(input->selectionBeginIndex(), 6);
    EXPECT_EQ(input->selectionEndIndex(), 11);
    stage->textInput("there");
    EXPECT_EQ(input->text(), "hello there");
    EXPECT_EQ(input->caretIndex(), 11);
    stage->keyDown('A', 'a', false, true);  // Ctrl+A
    EXPECT_EQ(input->selectedText(), "hello there");
    stage->keyDown(HOME, 0, true);  // Shift+Home from the end: everything stays selected
    EXPECT_EQ(input->selectionBeginIndex(), 0);
    // Without Shift the move drops the selection, which is why selectedText is empty afterwards.
    stage->keyDown(END);
    EXPECT_EQ(input->caretIndex(), 11);
    EXPECT_EQ(input->selectedText(), "");
}

TEST_F(InputFixture, AMultiByteCharacterIsOneCaretStepAndTheCaretMovesByItsWidth) {
    input->setFocus();
    stage->textInput("a\xE2\x82\xAC" "b");  // a € b
    EXPECT_EQ(input->length(), 3);
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        // The caret walks from the end to the start, so each x goes in at the front and xs ends up
        // ordered from index 0 to 3. The last LEFT is pressed at index 0 and changes nothing.
        xs.insert(xs.begin(), input->caretBounds().x);
        stage->keyDown(LEFT);
    }
    EXPECT_EQ(input->caretIndex(), 0);
    // A gap of more than 3 px at each index shows that the euro sign takes its own width, in one
    // step, although it is three bytes long.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1] + 3) << i;
    stage->keyDown(RIGHT, 0, true);
    stage->keyDown(RIGHT, 0, true);
    EXPECT_EQ(input->selectedText(), "a\xE2\x82\xAC");
}

TEST_F(InputFixture, ATapPutsTheCaretNearestToIt) {
    input->text("abcdef");
    // The input spans x 50 to 250, so 52 and 245 both land inside it, near its two ends.
    tap(52, 65);  // at the left edge
    EXPECT_EQ(input->caretIndex(), 0);
    tap(245, 65);  // far right of the text
    EXPECT_EQ(input->caretIndex(), 6);
    // Dragging across selects.
    stage->pointerDown(52, 65, 1, false);
    // The press puts one end of the selection at 0 and the move carries the other end to 6.
    stage->pointerMove(245, 65, 1, false);
    stage->pointerUp(245, 65, 1, false);
    EXPECT_EQ(input->selectedText(), "abcdef");
}

TEST_F(InputFixture, TheImeCompositionChangesNothingUntilItIsCommitted) {
    input->setFocus();
    stage->textInput("x");
    stage->textEditing("ni", 2, 0);
    EXPECT_EQ(input->composition(), "ni");
    EXPECT_EQ(input->text(), "x");
    // While a composition is open, Backspace belongs to the IME. If the input acted on it too, the
    // committed "x" would be lost.
    stage->keyDown(BACKSPACE);  // the IME's own key
    EXPECT_EQ(input->text(), "x");
    stage->textInput("\xE4\xBD\xA0");  // 你
    EXPECT_EQ(input->composition(), "");
    EXPECT_EQ(input->text(), "x\xE4\xBD\xA0");
    EXPECT_EQ(input->caretIndex(), 2);
    // One change for "x" and one for the commit; the composition update and the Backspace send
    // none.
    EXPECT_EQ(count(TextInput::CHANGE), 2);
}

TEST_F(InputFixture, TheStageHearsEveryKeyWhileTheInputHasTheFocus) {
    std::vector<std::uint32_t> heard;
    stage->addEventListener(display::KeyboardEvent::KEY_DOWN, [&](core::Event& e) {
        heard.push_back(static_cast<display::KeyboardEvent&>(e).keyCode());
    });
    input->text("ab");
    input->setFocus();
    for (std::uint32_t k : {LEFT, UP, ESCAPE, ENTER}) stage->keyDown(k);
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{LEFT, UP, ESCAPE, ENTER}));
    // LEFT took the caret from 2 to 1. UP and ESCAPE leave it there, since a single line has no
    // line above.
    EXPECT_EQ(input->caretIndex(), 1);
    // In the single-line control the key sends an ENTER event and adds no line break to the text.
    EXPECT_EQ(count(TextInput::ENTER), 1);
    EXPECT_EQ(input->text(), "ab");
}

TEST_F(InputFixture, FocusMovesBetweenInputsAndLeavesOnATouchElsewhere) {
    auto other = stage->addChild(std::make_shared<TextInput>());
    other->y(200);
    other->setSize(200, 30);
    tap(100, 65);
    tap(100, 215);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_TRUE(other->hasFocus());
    // The fixture listens to input alone, so the focus events of other do not show up in this
    // list.
    EXPECT_EQ(events, (std::vector<std::string>{TextInput::FOCUS_IN, TextInput::FOCUS_OUT}));
    stage->textInput("q");
    EXPECT_EQ(other->text(), "q");
    EXPECT_EQ(input->text(), "");
    tap(380, 150);  // the empty stage
    EXPECT_FALSE(other->hasFocus());
    EXPECT_EQ(stage->focus(), nullptr);
    // With no focused control the typed text goes nowhere, least of all to the input that had the
    // focus last.
    stage->textInput("r");
    EXPECT_EQ(other->text(), "q");

    // A disabled input takes no focus; disabling a focused one drops it.
    input->isEnabled(false);
    tap(100, 65);
    EXPECT_FALSE(input->hasFocus());
    input->isEnabled(true);
    tap(100, 65);
    input->isEnabled(false);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST(TextInput, FocusAskedForOffTheStageComesWhenItArrives) {
    auto stage = std::make_shared<display::Stage>(400, 300);
    auto input = std::make_shared<TextInput>();
    // Off the stage the request is only remembered; addChild is what carries it out.
    input->setFocus();
    EXPECT_FALSE(input->hasFocus());
    stage->addChild(input);
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(stage->focus(), input);
    // Leaving the stage must clear both sides, the control's own state and the stage's focus, or
    // later keys would go to a control that is no longer shown.
    input->removeFromParent();
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(InputFixture, MaxCharsAndRestrictApplyToTypedText) {
    input->maxChars(4);
    input->restrict("a-z");
    input->setFocus();
    // "ab1c" loses its 1 and leaves three characters, "de" then has room for its d only, and "f"
    // finds the input full.
    stage->textInput("ab1c");
    stage->textInput("de");
    stage->textInput("f");
    EXPECT_EQ(input->text(), "abcd");
    EXPECT_EQ(count(TextInput::CHANGE), 2);  // the refused "f" changed nothing
}

TEST(TextInput, TheCaretBlinksOnTheFramesWhileFocused) {
    auto stage = std::make_shared<display::Stage>(400, 300);
    auto input = stage->addChild(std::make_shared<TextInput>());
    EXPECT_FALSE(input->caretVisible());
    input->setFocus();
    EXPECT_TRUE(input->caretVisible());
    stage->advanceTime(0.6);
    EXPECT_FALSE(input->caretVisible());
    stage->textInput("a");  // an edit shows it again at once
    EXPECT_TRUE(input->caretVisible());
    // The edit starts the blink afresh, so 0.2 s later the caret is still shown.
    stage->advanceTime(0.2);
    EXPECT_TRUE(input->caretVisible());
}

TEST(TextArea, LinesBreakAndTheArrowsMoveBetweenThem) {
    auto stage = std::make_shared<display::Stage>(400, 300);
    auto area = stage->addChild(std::make_shared<TextArea>());
    area->setSize(200, 100);
    int changes = 0, enters = 0;
    area->addEventListener(TextInput::CHANGE, [&] { ++changes; });
    area->addEventListener(TextInput::ENTER, [&] { ++enters; });
    area->setFocus();
    stage->textInput("one");
    stage->keyDown(ENTER);
    stage->textInput("two\r\nthree");
    EXPECT_EQ(area->text(), "one\ntwo\nthree");
    // "one", the Enter key and the pasted pair of lines are one change each, whatever number of
    // breaks they hold.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(enters, 0);
    const double bottom = area->caretBounds().y;
    stage->keyDown(UP);
    EXPECT_LT(area->caretBounds().y, bottom);
    // Line starts are 0, 4 and 8 and the length is 13. UP from 13 keeps the horizontal place as
    // far as the shorter line allows, which gives 7.
    EXPECT_EQ(area->caretIndex(), 7);  // "two" is shorter than "three": the end of "two"
    stage->keyDown(UP);
    EXPECT_EQ(area->caretIndex(), 3);
    stage->keyDown(UP);
    // On the first line UP has no line to go to and moves to the start of the text.
    EXPECT_EQ(area->caretIndex(), 0);
    stage->keyDown(DOWN);
    stage->keyDown(END);
    EXPECT_EQ(area->caretIndex(), 7);
    stage->keyDown(HOME, 0, true);
    EXPECT_EQ(area->selectedText(), "two");
    // Shift+Home left the caret at 4. One DOWN goes to 8, the start of "three", and the next,
    // already on the last line, goes to the end at 13.
    stage->keyDown(DOWN);
    stage->keyDown(DOWN);
    EXPECT_EQ(area->caretIndex(), area->length());
}

TEST(TextArea, LongTextWrapsAndScrollsToKeepTheCaretInView) {
    auto stage = std::make_shared<display::Stage>(400, 300);
    auto area = stage->addChild(std::make_shared<TextArea>());
    area->setSize(150, 60);
    area->setFocus();
    for (int i = 0; i < 24; ++i) stage->textInput("word ");
    EXPECT_GT(area->maxVerticalScrollPosition(), 20);
    EXPECT_GT(area->verticalScrollPosition(), 20);
    // The caret on the last line stands inside the view (inside the paddings).
    const controls::Rectangle caret = area->caretBounds();
    EXPECT_GE(caret.y, area->paddingTop());
    // 60 is the area's height: caretBounds is in the area's own coordinates with the scrolling
    // already applied.
    EXPECT_LE(caret.bottom(), 60 - area->paddingBottom());
    stage->mouseWheel(75, 30, 1);  // up
    EXPECT_LT(area->verticalScrollPosition(), area->maxVerticalScrollPosition());
}
