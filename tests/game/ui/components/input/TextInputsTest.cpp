// The game's four text-entry controls over the generated art: fonts, paddings, backgrounds and
// prompts, the search icon's place, and the debounced change of the search field.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "platform/canvas/Fonts.h"
#include "platform/display/Director.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "ui/components/EmptyTextField.h"
#include "ui/components/input/CustomTextArea.h"
#include "ui/components/input/CustomTextInput.h"
#include "ui/components/input/StyledInput.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo::test {
namespace {

using platform::controls::TextInput;
using platform::display::Scale9Image;
const std::string kTitle = platform::canvas::Fonts::TITLE;

// Builds on the generated art, which supplies the textures and the clock rt. The director's stage
// is needed just for the typing test, where a field must hold the focus; the other tests size and
// read controls that stand on no stage.
class TextInputsTest : public GeneratedArt {
protected:
    platform::display::Director director{*rt, 1100, 724};
};

TEST_F(TextInputsTest, FontsPaddingsBackgroundsAndPrompts) {
    // One row of the table: how to make a control and what it must look like afterwards. The make
    // function lets rows pass different constructor arguments and gives each row a fresh control.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<TextInput>()> make;
        std::string font;
        double size;
        std::uint32_t color;
        double top, right, bottom, left;
        bool fieldPicture;  // the three backgrounds are the field picture
        // False for the text area, whose prompt format is then not compared with its text format.
        bool promptInFont;
    };
    // The three StyledInput rows go from defaults to full arguments: none gives Arial 16 in black,
    // one changes the size, three change size, font and colour. The paddings stay 5, 10, 0, 10
    // throughout.
    const std::vector<Case> cases = {
        {"CustomTextInput", [] { return std::make_shared<CustomTextInput>(); }, "Arial", 16, 0x000000, 0, 33, 0, 10, true, true},
        {"EmptyTextField", [] { return std::make_shared<EmptyTextField>(); }, "Arial", 30, 0x000000, 0, 33, 0, 10, true, true},
        {"CustomTextArea", [] { return std::make_shared<CustomTextArea>(); }, "Arial", 17, 0x000000, 20, 20, 20, 20, true, false},
        {"StyledInput()", [] { return std::make_shared<StyledInput>(); }, "Arial", 16, 0x000000, 5, 10, 0, 10, false, true},
        {"StyledInput(12)", [] { return std::make_shared<StyledInput>(12); }, "Arial", 12, 0x000000, 5, 10, 0, 10, false, true},
        {"StyledInput(14, title font, white)", [] { return std::make_shared<StyledInput>(14, kTitle, 0xFFFFFF); },
         kTitle, 14, 0xFFFFFF, 5, 10, 0, 10, false, true},
    };
    const auto field = MainTextureUI::textureByName(MainTextureUI::GIFT_COMPONENT_BACKGROUND);
    // Stops here if the picture is missing, since a null field would make the texture comparison
    // below meaningless.
    ASSERT_TRUE(field);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto input = c.make();
        input->setSize(300, 60);
        input->validate();  // the controls theme has had its say
        const auto& f = input->textFormat();
        EXPECT_EQ(f.font, c.font);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.color, c.color);
        EXPECT_EQ(input->paddingTop(), c.top);
        EXPECT_EQ(input->paddingRight(), c.right);
        EXPECT_EQ(input->paddingBottom(), c.bottom);
        EXPECT_EQ(input->paddingLeft(), c.left);
        if (c.promptInFont) {
            EXPECT_EQ(input->promptFormat(), f);
        }
        // The normal, disabled and focused backgrounds must be three separate objects, even when
        // they show the same texture. The three comparisons below cover every pair.
        const std::shared_ptr<platform::display::DisplayObject> backgrounds[] = {
            input->backgroundSkin(), input->backgroundDisabledSkin(), input->backgroundFocusedSkin()};
        for (const auto& b : backgrounds) ASSERT_TRUE(b);
        EXPECT_NE(backgrounds[0], backgrounds[1]);
        EXPECT_NE(backgrounds[0], backgrounds[2]);
        EXPECT_NE(backgrounds[1], backgrounds[2]);
        if (c.fieldPicture) {
            for (const auto& b : backgrounds) {
                auto* nine = dynamic_cast<Scale9Image*>(b.get());
                ASSERT_NE(nine, nullptr);
                EXPECT_EQ(nine->texture(), field);
                // The width is checked on all three, not just on the one for the current state, so
                // a change of state shows a background of the right size.
                EXPECT_EQ(b->width(), 300);  // each is drawn at the control's size
            }
        }
    }
}

TEST_F(TextInputsTest, TheAreaKeepsItsTextTenPixelsInsideItsScrollingView) {
    // The same long text of short lines scrolls 20 px further than with no inset: 10 px above
    // and 10 px below the text.
    std::string lines;
    // Thirty lines are far more than the 100 px view holds, so the area scrolls with and without
    // the inset.
    for (int i = 0; i < 30; ++i) lines += "line\n";
    const auto make = [&](bool inset) {
        auto area = std::make_shared<CustomTextArea>();
        if (!inset) area->innerPadding(0);
        area->setSize(300, 100);
        area->text(lines);
        return area;
    };
    const auto inset = make(true), flush = make(false);
    // If the flush area did not scroll, its maximum would stay at 0 and the difference below would
    // no longer measure the inset.
    ASSERT_GT(flush->maxVerticalScrollPosition(), 0);
    EXPECT_NEAR(inset->maxVerticalScrollPosition() - flush->maxVerticalScrollPosition(), 20, 0.5);
}

TEST_F(TextInputsTest, TheSearchIconSitsFivePixelsInFromTheRightAndCentred) {
    auto input = std::make_shared<CustomTextInput>();
    ASSERT_TRUE(input->icon());
    EXPECT_EQ(input->icon()->y(), 3);
    EXPECT_EQ(input->icon()->width(), 24);
    EXPECT_EQ(input->icon()->height(), 24);
    // Width and height are set one at a time here and together by setSize further down; both ways
    // must move the icon.
    input->width(470);
    input->height(44);
    // 470 - 24 - 5 = 441 across, and (44 - 24) / 2 = 10 down. For the 200 x 30 field below the
    // same sums give 171 and 3.
    EXPECT_EQ(input->icon()->x(), 441);
    EXPECT_EQ(input->icon()->y(), 10);
    auto talisman = std::make_shared<CustomTextInput>();
    talisman->setSize(200, 30);
    EXPECT_EQ(talisman->icon()->x(), 171);
    EXPECT_EQ(talisman->icon()->y(), 3);
    // The icon is drawn over the field picture.
    EXPECT_GT(input->getChildIndex(input->icon().get()), input->getChildIndex(input->backgroundSkin().get()));
}

// Five characters typed 0.2 s apart into the focused search field.
TEST_F(TextInputsTest, TheSearchFieldTellsOnceTypingPausesForItsFilter) {
    struct Case {
        const char* what;
        double filter;
        bool disposeAfterTyping;
        int debounced;  // "change_with_timer" 0.5 s after the fifth character
    };
    // With a filter of 0 the plain changes still arrive but the debounced one never does. Disposal
    // during the wait must drop the pending event.
    const Case cases[] = {
        {"filter 0.5", 0.5, false, 1},
        {"filter 0", 0, false, 0},
        {"disposed after the fifth", 0.5, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto input = director.stage().addChild(std::make_shared<CustomTextInput>());
        input->setSize(470, 44);
        input->changeTimeFilter(c.filter);
        int changes = 0, debounced = 0;
        input->addEventListener(TextInput::CHANGE, [&] { ++changes; });
        input->addEventListener(CustomTextInput::CHANGE_WITH_TIMER, [&] { ++debounced; });
        input->setFocus();
        // The characters fall at 0, 200, 400, 600 and 800 ms, and the loop ends at 1000 ms. A
        // timer that did not restart with each character would have fired at 500 ms, which the
        // zero count after the loop rules out.
        for (const char* ch : {"k", "i", "t", "t", "y"}) {
            director.stage().textInput(ch);
            rt->advance(200);
        }
        EXPECT_EQ(changes, 5);
        EXPECT_EQ(input->text(), "kitty");
        EXPECT_EQ(debounced, 0);
        if (c.disposeAfterTyping) input->dispose();
        // With the 200 ms from the loop this reaches 1299 ms; the event is due at 800 + 500 = 1300
        // ms, which the next step reaches exactly.
        rt->advance(299);  // 499 ms after the fifth
        EXPECT_EQ(debounced, 0);
        rt->advance(1);
        EXPECT_EQ(debounced, c.debounced);
        // Two more seconds without typing show that the timer fires once and does not repeat.
        rt->advance(2000);
        EXPECT_EQ(debounced, c.debounced);
        // Takes the field off the stage so that the next case types into its own.
        input->removeFromParent(true);
    }
}

TEST_F(TextInputsTest, ADelayChangedDuringABurstAppliesFromTheNextBurst) {
    auto input = std::make_shared<CustomTextInput>();
    int debounced = 0;
    input->addEventListener(CustomTextInput::CHANGE_WITH_TIMER, [&] { ++debounced; });
    input->changeTimeFilter(0.5);
    // Text set by a call starts the timer just as typing does, so no stage or focus is needed
    // here.
    input->text("a");
    input->changeTimeFilter(1);
    rt->advance(100);
    input->text("ab");  // the burst keeps its 500 ms
    // The second change came at 100 ms and restarted the wait, so the event is due at 600 ms,
    // which is where this step ends. With the new delay it would have come at 1100 ms.
    rt->advance(500);
    EXPECT_EQ(debounced, 1);
    input->text("abc");  // the next burst waits 1 s
    rt->advance(999);
    EXPECT_EQ(debounced, 1);
    rt->advance(1);
    EXPECT_EQ(debounced, 2);
}

}  // namespace
}  // namespace zelvo::test
