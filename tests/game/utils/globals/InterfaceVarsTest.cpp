/*
 * Checks the shared layout sizes, text styles and button colours of the interface. Layout widths
 * are read after setting the global stage width, which a guard puts back. Text styles are applied
 * one after another to the same field, to show which properties each one changes and which it
 * leaves. Colour and filter sets are built by static functions and compared state by state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas/GpuTextField.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/InterfaceVars.h"

using namespace zelvo;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::VerticalAlign;

namespace {
// Sets the global stage width for one scope and restores the old one in the destructor, so a
// changed width does not leak into later tests, even when an assertion leaves the scope early.
struct StageWidth {
    explicit StageWidth(int w) : saved(InterfaceVars::STAGE_WIDTH) { InterfaceVars::STAGE_WIDTH = w; }
    ~StageWidth() { InterfaceVars::STAGE_WIDTH = saved; }
    int saved;
};
}  // namespace

// Widths within the range pass unchanged, while 1200 is held at 1100 and 800 is raised to 908. The
// first checks read the initial globals, so they rely on no earlier test having left another stage
// size.
TEST(InterfaceVars, TheLayoutWidthIsTheStageWidthHeldWithin908And1100) {
    EXPECT_EQ(InterfaceVars::STAGE_WIDTH, 1024);  // before the first resize
    EXPECT_EQ(InterfaceVars::STAGE_HEIGHT, 760);
    EXPECT_EQ(InterfaceVars::progectHeight(), 724);
    for (const auto& [stage, layout] : std::vector<std::pair<int, int>>{
             {1100, 1100}, {965, 965}, {1024, 1024}, {908, 908}, {1200, 1100}, {800, 908}}) {
        // The guard lives for one pass of the loop, so each width is undone before the next is
        // set.
        StageWidth w(stage);
        EXPECT_EQ(InterfaceVars::progectWidth(), layout) << stage;
    }
}

TEST(InterfaceVars, StylesSetOnlyTheirOwnKeysAndComposeInOrder) {
    GpuTextField field(100, 20, "text", "Arial", 30, 0x123456, true);
    // These three start at the opposite of what the checks after CHAKRAS_FONT expect, so a style
    // that failed to set them would show.
    field.touchable(true);
    field.autoScale(false);
    field.batchable(false);
    InterfaceVars::setTextFieldStyle(field, TextStyle{.color = 0xF96827});  // a chakra's own colour
    // CHAKRAS_FONT has no colour of its own, so the colour set just before survives. A style
    // applied later overrides only the keys it holds, which makes the order of the calls matter.
    InterfaceVars::setTextFieldStyle(field, InterfaceVars::CHAKRAS_FONT);
    EXPECT_EQ(field.color(), 0xF96827u);
    EXPECT_EQ(field.fontSize(), 12);
    EXPECT_EQ(field.hAlign(), TextAlign::Left);
    EXPECT_EQ(field.vAlign(), VerticalAlign::Top);
    EXPECT_FALSE(field.touchable());
    EXPECT_TRUE(field.autoScale());
    EXPECT_TRUE(field.batchable());
    EXPECT_TRUE(field.bold());  // not a key of the style

    // The outline style brings a new colour, but size 12 and autoScale remain from CHAKRAS_FONT.
    InterfaceVars::setTextFieldStyle(field, InterfaceVars::SCORE_OUT_LINE);
    EXPECT_EQ(field.color(), 0xFFCC00u);
    EXPECT_EQ(field.fontSize(), 12);
    EXPECT_TRUE(field.autoScale());

    // A fresh field, so nothing from the styles above carries over. FONT2 changes size and colour
    // and leaves touchable and the font name as they were.
    GpuTextField plain(100, 20, "text", "Liberation Sans", 30, 0x123456, false);
    plain.touchable(true);
    InterfaceVars::setTextFieldStyle(plain, InterfaceVars::FONT2);
    EXPECT_EQ(plain.fontSize(), 14);
    EXPECT_EQ(plain.color(), 0xC66C63u);
    EXPECT_TRUE(plain.touchable());
    EXPECT_FALSE(plain.autoScale());
    EXPECT_FALSE(plain.batchable());
    EXPECT_EQ(plain.fontName(), "Liberation Sans");
    plain.fontSize(40);  // a property set afterwards wins
    EXPECT_EQ(plain.fontSize(), 40);

    // This style does carry a font name and size, so it replaces both Liberation Sans and the 40
    // set by hand.
    InterfaceVars::setTextFieldStyle(plain, InterfaceVars::TITLE_LIGHT_RED_TEXT);
    EXPECT_EQ(plain.fontName(), "Arial");
    EXPECT_TRUE(plain.kerning());
    EXPECT_TRUE(plain.bold());
    EXPECT_EQ(plain.fontSize(), 16);

    const auto before = plain.fontSize();
    // A style with no key set must leave the field alone; the font size stands in for the rest.
    InterfaceVars::setTextFieldStyle(plain, TextStyle{});
    EXPECT_EQ(plain.fontSize(), before);
}

// The colours are strings of decimal digits, not hex: 0x6A1E0A is 106 * 65536 + 7690 = 6954506.
TEST(InterfaceColors, ColourSetsHoldEachStatesColourAsDecimalDigits) {
    const auto tabs = InterfaceColors::freandsTabs();
    EXPECT_EQ(tabs.up, "6954506");  // 0x6A1E0A
    EXPECT_EQ(tabs.down, "6954506");
    EXPECT_EQ(tabs.over, std::to_string(0xCC0000));
    EXPECT_EQ(tabs.disabled, std::to_string(0x9D614D));
    EXPECT_EQ(tabs.choosen, std::to_string(0x9D614D));
    EXPECT_EQ(InterfaceColors::WhiteButton().up, "16777215");
    EXPECT_EQ(InterfaceColors::goldButtonText().disabled,
              std::to_string(InterfaceColors::TEXT_COLOR_DISABLED));
    EXPECT_EQ(InterfaceColors::purpulButtonText().choosen,
              std::to_string(InterfaceColors::TEXT_COLOR_GOLD_BUTTON));

    // The list holds the functions themselves, and each is called in the loop. A new colour set
    // has to be added here to be covered.
    for (auto set :
         {InterfaceColors::freandsTabs, InterfaceColors::freandsTabsTournaments, InterfaceColors::MiniButton,
          InterfaceColors::WhiteButton, InterfaceColors::ScoreInviteButton, InterfaceColors::scoreTabsAllTime,
          InterfaceColors::scoreTabsWeekly, InterfaceColors::scoreTabsDaily,
          InterfaceColors::scoreTabsFriends, InterfaceColors::scoreTabsAchievements,
          InterfaceColors::goldButtonText, InterfaceColors::purpulButtonText}) {
        const auto s = set();
        for (const auto& c : {s.up, s.over, s.down, s.disabled, s.choosen}) {
            // std::stoul throws on an empty string, so this check has to stop the test first.
            ASSERT_FALSE(c.empty());
            EXPECT_LE(std::stoul(c), 0xFFFFFFu);
        }
    }
}

// Each call builds its own filters, so changing one state of one button cannot alter another. Two
// calls with five states each must give ten different addresses; both sets stay alive during the
// count, so no address can be used twice.
TEST(InterfaceColors, ShadowSetsAreNewFiltersPerStateAndRead) {
    const auto a = InterfaceColors::goldButtonFilters();
    const auto b = InterfaceColors::goldButtonFilters();
    std::set<const void*> distinct;
    for (const auto* set : {&a, &b}) {
        ASSERT_EQ(set->size(), 5u);
        for (const auto& [state, filter] : *set) {
            distinct.insert(filter.get());
            EXPECT_EQ(filter->color, state == "disabled" ? 0x000000u : 0xFFFFFFu) << state;
            EXPECT_EQ(filter->distance, 2);
            EXPECT_DOUBLE_EQ(filter->angle, 0.7);
            EXPECT_EQ(filter->alpha, 0.5);
            EXPECT_EQ(filter->blur, 0);
            EXPECT_EQ(filter->resolution(), 1);
        }
    }
    EXPECT_EQ(distinct.size(), 10u);
    // The reverse of the gold set: here only "choosen" has a white shadow and the other states are
    // black.
    for (const auto& [state, filter] : InterfaceColors::purpulButtonFilters())
        EXPECT_EQ(filter->color, state == "choosen" ? 0xFFFFFFu : 0x000000u) << state;
    // The angle can differ between states of one set, 1 for "up" and 0.7 for "over". It is in
    // radians, as the cosine and sine below take it.
    const auto mini = InterfaceColors::MiniButtonFilters();
    EXPECT_EQ(mini.at("up")->angle, 1);
    EXPECT_EQ(mini.at("over")->angle, 0.7);
    // Distance 1 at angle 1: 0.54 right, 0.84 down.
    EXPECT_NEAR(mini.at("up")->distance * std::cos(mini.at("up")->angle), 0.54, 0.005);
    EXPECT_NEAR(mini.at("up")->distance * std::sin(mini.at("up")->angle), 0.84, 0.005);
    EXPECT_EQ(InterfaceColors::ScoreInviteButtonFilters().at("up")->color, 0x452519u);
}
