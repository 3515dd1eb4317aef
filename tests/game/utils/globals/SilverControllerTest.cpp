// The silver service of the popups: the sum it writes, and how the profile panel shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameViews/ScreenFixture.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "storage/player/IPlayerResources.h"
#include "utils/globals/SilverController.h"

namespace zelvo {
namespace {

// Compares two things that can differ for a while: the balance stored for the current player and
// the text on the profile panel.
class SilverControllerTest : public test::ScreenFixture {
protected:
    std::string shown() { return screen->userProfile()->silver()->view()->valueLabel()->text(); }
    // Writes the balance past the controller, so a test can start from a chosen value. It needs a
    // current player.
    static void stored(std::int32_t silver) {
        GameStorage::getInstance().playerStorage()->current()->resources()->silver(silver);
    }
};

// Both calls store the new balance at once and differ only in the label: userAddSilver sets it
// directly, while changeSilver lets it count there over 48 frames.
TEST_F(SilverControllerTest, AnAddIsShownAtOnceAndAChangeIsCountedOverOneSecond) {
    player(100);
    build();
    auto& silver = *screen->silverController();
    screen->userProfile()->updateSilver();
    ASSERT_EQ(shown(), "100");

    silver.userAddSilver(50);
    EXPECT_EQ(SilverController::silver(), 150);
    EXPECT_EQ(shown(), "150") << "at once";

    silver.changeSilver(-30);
    EXPECT_EQ(SilverController::silver(), 120);
    EXPECT_EQ(shown(), "150") << "the count starts from the shown balance";
    std::vector<int> seen;
    for (int frame = 0; frame < 48; ++frame) {
        frames(1);
        seen.push_back(std::stoi(shown()));
    }
    // After six frames the label must be strictly between the old and new balance, which rules out
    // both a jump and a count that has not begun.
    EXPECT_GT(seen[5], 120);
    EXPECT_LT(seen[5], 150);
    EXPECT_EQ(seen.back(), 120);

    // An add during a count ends it at the new balance.
    silver.changeSilver(1000);
    frames(10);
    silver.userAddSilver(0);  // the amulet store's refresh after taking the price itself
    EXPECT_EQ(shown(), "1120");
    // The stopped count had 38 of its 48 frames left. Waiting longer than that shows it no longer
    // writes to the label.
    frames(48);
    EXPECT_EQ(shown(), "1120");
}

TEST_F(SilverControllerTest, TheSumStopsAtThe32BitEndsAndNobodyGetsSilverBeforeTheLogin) {
    auto& players = *GameStorage::getInstance().playerStorage();
    SilverController silver;
    // A current player, once made, stays for the run, so this part is checked only if no earlier
    // test has made one.
    if (!players.current()) {
        silver.userAddSilver(10);
        EXPECT_EQ(SilverController::silver(), 0);
        players.createCurrentPlayer(Json{{"user_id", 1}});
    }
    // Adding 1 to the largest 32-bit value keeps it there instead of wrapping round to a negative
    // balance.
    stored(2147483647);
    silver.userAddSilver(1);
    EXPECT_EQ(SilverController::silver(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int. Taking 1 from this
    // lowest value leaves it unchanged.
    stored(-2147483647 - 1);
    silver.userAddSilver(-1);
    EXPECT_EQ(SilverController::silver(), -2147483647 - 1);
}

}  // namespace
}  // namespace zelvo
