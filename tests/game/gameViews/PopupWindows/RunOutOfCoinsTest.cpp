// The out-of-coins window: what it shows, its sound, and the silver shop its two buttons lead to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsController.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsView.h"
#include "gameViews/PopupWindows/shops/SilverShopController.h"
#include "platform/media/RecordingAudio.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::test {
namespace {

// Holds the player's coins below the bet, so that a call to startRotation() brings up the
// out-of-coins window. The tests then check its layout, the single sound and the ways out. A
// filtered trace collects popup openings, closings and the window's own events in one list, which
// lets the last test compare their exact order.
class RunOutOfCoinsTest : public SlotFixture {
protected:
    platform::media::RecordingAudio audio{rt};
    std::vector<std::string> trace;

    void SetUp() override {
        loadGeneratedArt();
        SlotFixture::SetUp();
        app.embdedSound()->registerSounds();
        app.embdedSound()->canPlaySounds(true);
        build();
        // 24 coins against a bet of 25: one short is enough for the window to come up.
        player(24, 25);  // below the bet, no free spins
        // Installed after build(), so nothing traced during the build is collected. Only the
        // window's events and the popup lines are kept, each cut at " {" to drop its payload; a
        // line without one stays whole.
        DebugTrace::sink([this](const std::string& line) {
            if (line.rfind("app event ranoutofcoins", 0) == 0 || line.rfind("popup ", 0) == 0)
                trace.push_back(line.substr(0, line.find(" {")));
        });
    }
    void TearDown() override {
        // The sink goes first, since it points into this fixture; the popups closed on the next
        // line are then no longer recorded.
        DebugTrace::sink(nullptr);
        closePopups();
        SlotFixture::TearDown();
    }

    std::shared_ptr<RunOutOfCoinsController> window() const {
        return std::dynamic_pointer_cast<RunOutOfCoinsController>(
            screen->popupWindows()->checkExist(PopupWindowsController::RUN_OUT_OF_COINS));
    }
    // Null both when no window is open and when the view is of another type.
    std::shared_ptr<RunOutOfCoinsView> view() const {
        const auto w = window();
        return w ? std::dynamic_pointer_cast<RunOutOfCoinsView>(w->view()) : nullptr;
    }
    int messages() const { return soundPlays(audio, "message_02"); }
};

TEST_F(RunOutOfCoinsTest, TheWindowShowsItsHeaderThePileTheAdviceAndBuyCoins) {
    screen->startRotation(1);
    const auto v = view();
    ASSERT_TRUE(v && v->background());
    EXPECT_EQ(window()->popupType, ProtoPopupController::SYSTEM_TYPE);
    const double width = v->background()->width(), height = v->background()->height();
    ASSERT_TRUE(v->headerPicture() && v->silver() && v->buyCoins());
    // Half the background minus half the picture, so the header stays centred whatever the size of
    // the art.
    EXPECT_DOUBLE_EQ(v->headerPicture()->x(), width / 2 - v->headerPicture()->width() / 2);
    EXPECT_EQ(v->headerPicture()->y(), 25);
    EXPECT_EQ(v->silver()->x(), 35);
    EXPECT_EQ(v->silver()->y(), 260);
    // The advice starts 15 px to the right of the coin pile, so its place follows the width of
    // that picture.
    EXPECT_DOUBLE_EQ(v->description()->x(), 35 + v->silver()->width() + 15);
    EXPECT_EQ(v->description()->y(), 260);
    EXPECT_EQ(v->description()->text(), "Ask for friends help<br>or collect free coins when<br>available in the daily bonus");
    // The text holds "<br>" marks. A height above 40 shows that they became line breaks, as one
    // line of 14 px would stay far below it.
    EXPECT_GT(v->description()->textBounds().height, 40);  // three lines of 14 px
    EXPECT_DOUBLE_EQ(v->buyCoins()->x(), width / 2 - 103);
    EXPECT_DOUBLE_EQ(v->buyCoins()->y(), height / 2 - 37);
    EXPECT_EQ(v->buyCoins()->label(), "Buy Coins");
    // Centred for 317 by 342 on the layout.
    EXPECT_EQ(v->x(), (InterfaceVars::progectWidth() - 317) / 2 + 8);
    // (724 - 342) / 2 is 191, and the offset of 8 makes 199.
    EXPECT_EQ(v->y(), (724 - 342) / 2 + 8);
}

TEST_F(RunOutOfCoinsTest, ASecondRequestReturnsTheOpenWindowWithoutASecondSound) {
    screen->startRotation(1);
    const auto first = window();
    ASSERT_TRUE(first);
    EXPECT_EQ(messages(), 1);
    // The other direction is refused in the same way, but the window is already open and must only
    // be found again.
    screen->startRotation(-1);
    EXPECT_EQ(window(), first);
    EXPECT_EQ(screen->popupWindows()->windows().size(), 1u);
    EXPECT_EQ(messages(), 1);
}

TEST_F(RunOutOfCoinsTest, BothButtonsLeadToTheShopWhichOpensFirstAndEscapeOnlyCloses) {
    // Pairs a way out with the full trace expected from opening to closing.
    struct Case {
        const char* how;
        std::vector<std::string> trace;
    };
    // In the two button cases the shop's opening stands before the window's closing, so there is
    // no moment without a popup between them. Escape has neither the event nor the shop.
    const Case cases[] = {
        {"buy coins",
         {"popup opened: RunOutOfCoinsController", "app event ranoutofcoins_popup buycoins",
          "popup opened: SilverShopController", "popup closed: RunOutOfCoinsController"}},
        {"close button",
         {"popup opened: RunOutOfCoinsController", "app event ranoutofcoins_popup close",
          "popup opened: SilverShopController", "popup closed: RunOutOfCoinsController"}},
        {"escape", {"popup opened: RunOutOfCoinsController", "popup closed: RunOutOfCoinsController"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Closes what the case before left open, such as the shop, and only then clears the trace,
        // because closing adds lines of its own.
        closePopups();
        trace.clear();
        screen->startRotation(1);
        const auto w = window();
        ASSERT_TRUE(w);
        int closes = 0;
        // The listener refers to a local counter, so the window has to close within this pass of
        // the loop, as each of the three ways makes it do.
        w->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
        const std::string how = c.how;
        if (how == "buy coins") tapOn(director.stage(), *view()->buyCoins());
        else if (how == "close button") tapOn(director.stage(), *view()->closeButton());
        else director.stage().keyUp(27);
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(window());
        // The shop must be open after both buttons and absent after Escape.
        EXPECT_EQ(screen->popupWindows()->checkExist(PopupWindowsController::SILVER_STORES) != nullptr, how != "escape");
    }
}

}  // namespace
}  // namespace zelvo::test
