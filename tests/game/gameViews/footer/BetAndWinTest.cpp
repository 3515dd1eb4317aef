/*
 * Checks the strip that shows the bet, the silver win and the zelvo win, by feeding it values and
 * reading back the texts on display. A win passes from the strip to a model that counts up over
 * about a second, 48 frames, and to a view that hides a zero. While a count runs, another nonzero
 * win is ignored, so the tests run enough frames to finish one before they give the next. The bet
 * comes from the stored player and the free spins in the shared server variables, and is read when
 * updateBet is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/gameViews/GeneratedArt.h"
#include "game/utils/FrameFixture.h"
#include "gameViews/footer/footerBetAndWin/BetAndWin.h"
#include "gameViews/footer/footerBetAndWin/BetModel.h"
#include "gameViews/footer/footerBetAndWin/SilverWinModel.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

class BetAndWinTest : public test::FrameFixture {
protected:
    BetAndWin strip;
    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    void SetUp() override { strip.initClass(); }
    // The user object is shared by the whole process, so free spins left here would blank the bet
    // in later tests.
    void TearDown() override { MainServerVars::user().spins(0); }

    const platform::canvas::GpuTextField& silver() { return *strip.win().view()->value(); }
    const platform::canvas::GpuTextField& zelvo() { return *strip.zelvoWin().view()->value(); }
    // A hidden field may still hold its old text, so it counts as empty whatever it contains.
    static std::string shown(const platform::canvas::GpuTextField& f) { return f.visible() ? f.text() : ""; }
};

TEST_F(BetAndWinTest, StartLooksAndOrder) {
    EXPECT_FALSE(strip.touchable());
    ASSERT_TRUE(strip.background());
    EXPECT_EQ(strip.getChildIndex(strip.background().get()), 0);
    EXPECT_EQ(strip.background()->x(), -strip.background()->width() / 2);  // centred on the strip's origin
    EXPECT_EQ(strip.bet().view()->caption()->text(), "BET");
    EXPECT_EQ(shown(*strip.bet().view()->value()), "0");
    EXPECT_EQ(strip.win().view()->caption()->text(), "WIN");
    EXPECT_EQ(strip.win().view()->caption()->color(), 0x999999u);
    EXPECT_EQ(silver().color(), 0xFFFFFFu);
    EXPECT_TRUE(silver().bold());
    EXPECT_EQ(shown(silver()), "");
    EXPECT_EQ(strip.zelvoWin().view()->caption()->color(), 0xDE9671u);
    EXPECT_EQ(zelvo().color(), 0xDE9671u);
    EXPECT_EQ(shown(zelvo()), "");
    EXPECT_LT(strip.bet().view()->x(), strip.win().view()->x());
    EXPECT_LT(strip.win().view()->x(), strip.zelvoWin().view()->x());
}

// No sound for 0, the regular one from 1 to 99, the big one from 100 upwards.
TEST_F(BetAndWinTest, WinSoundThresholds) {
    EXPECT_EQ(SilverWinModel::winSound(0), "");
    EXPECT_EQ(SilverWinModel::winSound(1), "win_regular_01");
    EXPECT_EQ(SilverWinModel::winSound(99), "win_regular_01");
    EXPECT_EQ(SilverWinModel::winSound(100), "win_big_01");
    EXPECT_EQ(SilverWinModel::winSound(25000), "win_big_01");
}

TEST_F(BetAndWinTest, SilverWinCountsUpFromZeroOverOneSecondAndIgnoresChangesMeanwhile) {
    strip.win().changeWin(480);
    const auto& model = *strip.win().model();
    EXPECT_TRUE(model.play());
    frames(24);  // half a second: about half the win
    // 480 over 48 frames is 10 a frame, so the tolerance of 12 forgives a count that is about one
    // frame off.
    EXPECT_NEAR(model.mWin(), 240, 12);
    EXPECT_EQ(silver().text(), std::to_string(model.mWin()));
    strip.win().changeWin(7);  // ignored while counting
    // 24 + 30 = 54 frames, a little past the 48 that the count takes. The 7 must not turn up
    // afterwards either: it is dropped, not queued.
    frames(30);
    EXPECT_FALSE(model.play());
    EXPECT_EQ(shown(silver()), "480");
    EXPECT_EQ(model.obj().win, 480);
}

TEST_F(BetAndWinTest, ASilverWinOfOneShowsOneAtTheEnd) {
    strip.win().changeWin(1);
    frames(1);
    EXPECT_EQ(shown(silver()), "");  // 0.02 rounds to 0: hidden
    frames(60);
    EXPECT_EQ(shown(silver()), "1");
}

TEST_F(BetAndWinTest, AResetDuringTheCountUpEndsItSoTheNewSpinShowsNothing) {
    strip.win().changeWin(1000);
    frames(12);
    strip.win().changeWin(0);  // a new spin within the second
    EXPECT_EQ(shown(silver()), "");
    EXPECT_FALSE(strip.win().model()->play());
    // Two seconds, twice the length of a count, to show that the stopped one doesn't come back.
    frames(96);
    EXPECT_EQ(shown(silver()), "");
    strip.win().changeWin(30);  // the next spin's win counts again
    frames(60);
    EXPECT_EQ(shown(silver()), "30");
}

TEST_F(BetAndWinTest, ZelvoWinStepsByOneAtOnceAndCountsUpLargerJumps) {
    for (int n = 1; n <= 3; ++n) {
        strip.udateZelvo(n);
        EXPECT_EQ(shown(zelvo()), std::to_string(n));
    }
    strip.udateZelvo(18);  // +15: a count-up from 3
    EXPECT_TRUE(strip.zelvoWin().model()->play());
    frames(1);
    EXPECT_GE(strip.zelvoWin().model()->mWin(), 3);
    // After one frame the count stands near 3 + 15 / 48 = 3.3: it starts from the value on
    // display, not from zero.
    EXPECT_LT(strip.zelvoWin().model()->mWin(), 18);
    strip.udateZelvo(19);  // ignored while counting
    frames(60);
    EXPECT_EQ(shown(zelvo()), "18");
    strip.udateZelvo(10);  // a smaller value shows at once
    EXPECT_EQ(shown(zelvo()), "10");
    strip.udateZelvo(0);
    EXPECT_EQ(shown(zelvo()), "");
}

TEST_F(BetAndWinTest, BetTextRules) {
    struct Case {
        int rate, spins;
        const char* text;
    };
    // The bet shows only when there are no free spins and the rate isn't zero.
    for (const Case& c : {Case{50, 0, "50"}, Case{50, 1, ""}, Case{50, 7, ""}, Case{0, 0, ""}}) {
        EXPECT_EQ(BetModel::betText(c.rate, c.spins), c.text) << c.rate << " " << c.spins;
    }
}

TEST_F(BetAndWinTest, BetFollowsThePlayersBetAndTheFreeSpins) {
    auto& storage = *GameStorage::getInstance().playerStorage();
    // The storage is a singleton, so a player may already be there; the check for nobody logged in
    // runs only when that isn't so.
    if (!storage.current()) {
        strip.updateBet();  // nobody logged in: unchanged
        EXPECT_EQ(strip.bet().view()->value()->text(), "0");
    }
    storage.createCurrentPlayer(platform::json::Json::parse(R"({"user_id":1,"in_game":true,"setting":{"rate":250}})"));
    MainServerVars::user().spins(2);
    strip.updateBet();
    EXPECT_EQ(strip.bet().view()->value()->text(), "");
    MainServerVars::user().spins(0);  // the spin that used the last free spin
    strip.updateBet();
    EXPECT_EQ(strip.bet().view()->value()->text(), "250");
}

}  // namespace
}  // namespace zelvo
