/*
 * Checks the static values the game shares about its server state: the symbol window, the reel,
 * the free-spin offer and the launch defaults. The values outlive a single test, so the tests that
 * depend on a certain state write it first, while the launch defaults are read as they stand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "utils/globals/FreeSpinButton.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"

namespace zelvo {
namespace {

TEST(MainServerVars, EmptyWindowGivesNoSymbol) {
    MainServerVars::vadar({});
    EXPECT_EQ(MainServerVars::getSlotName(0, 0), -1);
    EXPECT_EQ(MainServerVars::getSlotName(4, 2), -1);
}

// The window is stored by column, with the third line first: column 0 is 11, 6, 1. getSlotName
// takes column, then row, so (2, 1) is the third entry of the second line, 8. A column or row
// outside the window gives -1.
TEST(MainServerVars, WindowIsBuiltFromTheThreeLines) {
    MainServerVars::vadar(MainServerVars::buildVadar(Json::parse(
        R"({"fistLine":[1,2,3,4,5],"secondLine":[6,7,8,9,10],"thirdLine":[11,12,13,14,15]})")));
    EXPECT_EQ(MainServerVars::vadar()[0], (std::vector<std::int32_t>{11, 6, 1}));
    EXPECT_EQ(MainServerVars::vadar()[4], (std::vector<std::int32_t>{15, 10, 5}));
    EXPECT_EQ(MainServerVars::getSlotName(2, 1), 8);
    EXPECT_EQ(MainServerVars::getSlotName(5, 0), -1);
    EXPECT_EQ(MainServerVars::getSlotName(0, 3), -1);

    // A short line leaves its cells out instead of failing.
    MainServerVars::vadar(MainServerVars::buildVadar(Json::parse(R"({"thirdLine":[1,2],"fistLine":null})")));
    // Only the third line has entries, so column 1 holds the single cell 2 and column 2 has none.
    EXPECT_EQ(MainServerVars::getSlotName(1, 0), 2);
    EXPECT_EQ(MainServerVars::getSlotName(2, 0), -1);
}

TEST(MainServerVars, ZelvoReelIsNeverNone) {
    // Writing null drops the stored reel. The next read makes one with default values and keeps
    // it, so a second read returns the same object.
    MainServerVars::zelvoReel(nullptr);
    auto reel = MainServerVars::zelvoReel();
    ASSERT_TRUE(reel);
    EXPECT_EQ(reel->firstReal(), 1);
    EXPECT_EQ(reel->secondReal(), 8);
    EXPECT_EQ(reel->author(), "");
    EXPECT_EQ(reel->sharing_object(), nullptr);
    EXPECT_EQ(MainServerVars::zelvoReel(), reel);
}

TEST(MainServerVars, FreeSpinOfferIsRebuiltOnEveryWrite) {
    MainServerVars::free_spin_button(Json::parse(R"({"id":3,"items":[{"count":5,"entity_name":"free-spin"}]})"));
    auto first = MainServerVars::freeSpinButton();
    ASSERT_EQ(first->items().size(), 1u);
    EXPECT_EQ(first->items()[0]->count(), 5);

    MainServerVars::free_spin_button(nullptr);
    ASSERT_TRUE(MainServerVars::freeSpinButton());
    // The test still holds the first offer, so the new one cannot have the same address. Even a
    // null record makes a new offer, with no items.
    EXPECT_NE(MainServerVars::freeSpinButton(), first);
    EXPECT_TRUE(MainServerVars::freeSpinButton()->items().empty());
}

TEST(MainServerVars, LaunchValuesStartAtTheirDefaults) {
    // NaN equals nothing, itself included, so the unset rotation can only be tested with isnan.
    EXPECT_TRUE(std::isnan(MainServerVars::barrelRotation()));
    EXPECT_EQ(MainServerVars::APP_NAMESPACE(), MainServerVars::DEFAULT_APP_NAMESPACE);
    EXPECT_TRUE(MainServerVars::shop());
}

}  // namespace
}  // namespace zelvo
