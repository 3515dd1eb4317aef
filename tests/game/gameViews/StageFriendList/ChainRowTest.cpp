// The chain row: the countdown, the block for each announcement of the chain store, taps on the
// blocks and on the chat button, the tournament badge, and the chat closed when a chain or a
// request ends.

#include <gtest/gtest.h>

#include "game/gameViews/StageFriendList/FriendPopupsFixture.h"
#include "gameViews/StageFriendList/Chain/FreandChainController.h"
#include "gameViews/StageFriendList/Chain/FriendForWaiting.h"
#include "gameViews/StageFriendList/Chain/FriendForWaitingInChain.h"
#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/StageFriendList/FriendsPopUps/InChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "gameViews/tutorial/TutorialController.h"
#include "gameViews/tutorial/conditions/TutorialChainCondition.h"
#include "storage/player/IPlayerResources.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo::test {
namespace {

using Strings = std::vector<std::string>;

// The first tick repeats the starting number, so a countdown from 5 shows 0:05 at once and again
// after one second, and it ends at second 5 while the text reads 0:01. Zero and negative times
// show 0:00 and end on the first tick, never at once.
TEST(NumberTimerTest, CountsDownOneASecondAndEndsOnce) {
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    const struct {
        const char* name;
        std::optional<int> time;
        Strings texts;  // at once, then after each second
        int endsAt;     // the second of the end callback
    } cases[] = {
        {"5", 5, {"0:05", "0:05", "0:04", "0:03", "0:02", "0:01"}, 5},
        {"0", 0, {"0:00", "0:00"}, 1},
        {"-3", -3, {"0:00", "0:00"}, 1},
        {"unset", std::nullopt, {"", "0:60", "0:59"}, 60},
    };
    for (const auto& c : cases) {
        auto timer = std::make_shared<NumberTimer>();
        int ended = 0;
        int endedAt = -1;
        timer->endTime([&] {
            ++ended;
            endedAt = static_cast<int>(rt.nowMs() / 1000);
        });
        // The unset case skips this call: its text stays empty until the first tick shows 0:60,
        // and the end still comes after 60 seconds.
        if (c.time) timer->time(*c.time);
        // The virtual clock runs on from case to case, so the end is measured from here. The first
        // case uses 5 + 70 seconds; the second therefore starts 75 seconds later, and only the
        // difference gives its expected 1.
        const auto start = rt.nowMs();
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            if (i > 0) rt.advance(1000);
            EXPECT_EQ(timer->field()->text(), c.texts[i]) << c.name << " at " << i << " s";
        }
        // 70 seconds carries even the 60-second case past its end and leaves time for a repeated
        // callback to show up in the count.
        rt.advance(70000);
        EXPECT_EQ(ended, 1) << c.name;
        EXPECT_EQ(endedAt - static_cast<int>(start / 1000), c.endsAt) << c.name;
        EXPECT_FALSE(timer->running()) << c.name;
        // Stopping a running countdown triggers its end callback, as the badge test below relies
        // on; after the end has come, stopping must not call it again.
        timer->stopTime();
        EXPECT_EQ(ended, 1) << c.name << ": the end is called once";
        timer->dispose();
    }
    EXPECT_EQ(NumberTimer::format(9), "0:09");
    // Sixty is not carried into the minutes: the text is 0:60, not 1:00.
    EXPECT_EQ(NumberTimer::format(60), "0:60");
}

class ChainRowTest : public FriendPopupsFixture {
protected:
    // Read the block anew after every change of the chain: the row replaces it with one of another
    // type, and it is null while there is no chain.
    std::shared_ptr<ChainBlock> block() const { return row()->block(); }
    // Leaves the chain waiting for the partner's answer. A test that needs the playing block must
    // call resumeChain() afterwards.
    std::shared_ptr<IPlayer> invite(const std::shared_ptr<IPlayer>& partner) {
        chains().startWaitRequest(partner);
        chains().startChain(partner);
        return partner;
    }
    // Where a tap on the block's picture opens its popup: the block's origin in the game view,
    // moved by (-35, -7).
    platform::display::Point popupPoint() const {
        const auto p = block()->calculatePopupPoint();
        return {p.x - 35, p.y - 7};
    }
};

TEST_F(ChainRowTest, EachAnnouncementOfTheStoreShowsItsBlock) {
    ASSERT_TRUE(row());
    EXPECT_FALSE(block());
    EXPECT_FALSE(row()->calculatePopupPoint());
    const auto partner = invite(person(21, "Partner", {{"tournament_place", 3}}));
    ASSERT_TRUE(std::dynamic_pointer_cast<FriendForWaiting>(block()));
    EXPECT_EQ(block()->view()->x(), ChainController::BLOCK_X);
    EXPECT_EQ(block()->friend_(), partner);
    EXPECT_EQ(block()->countdown()->field()->text(), "0:60");
    ASSERT_TRUE(block()->sandWatch());
    // Two seconds are needed to see a change, because the first tick shows 0:60 a second time.
    rt.advance(2000);
    EXPECT_EQ(block()->countdown()->field()->text(), "0:59");

    chains().resumeChain();
    ASSERT_TRUE(std::dynamic_pointer_cast<FreandChainController>(block()));
    EXPECT_FALSE(block()->countdown());

    chains().freezeChain();
    ASSERT_TRUE(std::dynamic_pointer_cast<FriendForWaitingInChain>(block()));
    // The away block counts from the full 60 again; nothing of the waiting block's countdown
    // carries over.
    EXPECT_EQ(block()->countdown()->field()->text(), "0:60");
    chains().resumeChain();
    ASSERT_TRUE(std::dynamic_pointer_cast<FreandChainController>(block()));
    EXPECT_FALSE(row()->calculatePopupPoint()) << "whatever the row shows";

    // Drops the calls recorded so far, so that the comparison below sees only what closing the
    // chain causes.
    chat->calls.clear();
    chains().closeChain();
    EXPECT_FALSE(block());
    EXPECT_FALSE(row()->currentChain());
    EXPECT_EQ(chat->calls, Strings{"remove"});
}

TEST_F(ChainRowTest, ARequestThatEndsEmptiesTheRowAndClosesTheChat) {
    const struct {
        const char* name;
        std::function<void(ChainStorage&)> end;
    } cases[] = {
        {"refused", [](ChainStorage& s) { s.rejectChain(); }},
        {"cancelled", [](ChainStorage& s) { s.cancelChainRequest(); }},
        {"timed out", [this](ChainStorage&) { rt.advance(60000); }},
    };
    // Each ending must leave the row empty, because the next round invites again on the same row
    // and store.
    for (const auto& c : cases) {
        invite(person(22, "Partner"));
        chat->calls.clear();
        c.end(chains());
        EXPECT_FALSE(block()) << c.name;
        EXPECT_FALSE(row()->currentChain()) << c.name;
        EXPECT_EQ(chat->calls, Strings{"remove"}) << c.name;
    }
    // Without a chain the store's failure only closes the chat.
    chat->calls.clear();
    chains().cancelChainRequest();
    EXPECT_EQ(chat->calls, Strings{"remove"});
    // A close without a chain changes nothing.
    chains().closeChain();
    // The list is not cleared before this close: it still holds the one call from the cancel
    // above, and a second "remove" would make it two.
    EXPECT_EQ(chat->calls, Strings{"remove"});
}

TEST_F(ChainRowTest, ATapOnABlockOpensItsPopupSilentlyAtTheBlocksAnchor) {
    // The tutorial's chain step on screen: a request ends it, a tap on a block does not.
    const auto& tutorial = screen->tutorialController();
    ASSERT_TRUE(tutorial);
    current()->tutorialStep(1);
    current()->resources()->zelvo(TutorialChainCondition::MIN_ZELVO);
    ASSERT_TRUE(tutorial->showTutorial());
    invite(person(23, "Partner"));
    EXPECT_EQ(current()->tutorialStep(), 2) << "the request ended the chain step";
    // The request has moved the step on to 2. It is set back to 1 so that a tap that ended the
    // step would be noticed.
    current()->tutorialStep(1);
    ASSERT_TRUE(tutorial->showTutorial());
    // The waiting block asks for the waiting popup, which opens nothing until it is registered.
    const int presses = plays(EmbdedSounds::GENERIC_BTN_PRESS);
    tapOn(*block()->view(), 20, 25);
    EXPECT_EQ(plays(EmbdedSounds::GENERIC_BTN_PRESS), presses + 1);
    EXPECT_TRUE(layer()->popubs().empty());
    EXPECT_EQ(current()->tutorialStep(), 1) << "a tap on a block leaves the step";

    chains().resumeChain();
    tapOn(*block()->view(), 20, 25);
    ASSERT_EQ(layer()->popubs().size(), 1u);
    const auto popup = std::dynamic_pointer_cast<InChain>(layer()->popubs().back());
    ASSERT_TRUE(popup);
    EXPECT_EQ(plays(EmbdedSounds::GENERIC_BTN_PRESS), presses + 2);
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), 0) << "silenced";
    EXPECT_EQ(popup->view()->x(), popupPoint().x);
    EXPECT_EQ(popup->view()->y(), popupPoint().y);

    // The chat button opens the chat and no popup.
    popup->closeClick();
    // The cast is needed because the chat button is reached through the playing block's own type.
    const auto playing = std::dynamic_pointer_cast<FreandChainController>(block());
    ASSERT_TRUE(playing->chatButton());
    chat->calls.clear();
    tapOn(*playing->chatButton(), 15, 15);  // on its 30 x 30 picture
    EXPECT_EQ(chat->calls, Strings{"create 1"});
    EXPECT_TRUE(layer()->popubs().empty());

    chains().freezeChain();
    tapOn(*block()->view(), 20, 25);
    ASSERT_EQ(layer()->popubs().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<InChain>(layer()->popubs().back())) << "the away block's popup";
    EXPECT_EQ(plays(EmbdedSounds::GENERIC_BTN_PRESS), presses + 4) << "the chat button plays its own press";
}

TEST_F(ChainRowTest, TheBadgeIsHiddenOnTheWaitingBlocksAndBackAtTheAwayCountdownsEnd) {
    invite(person(24, "Placed", {{"tournament_place", 3}}));
    // Looks up the current block on each call, and treats a block without a badge like one whose
    // badge is hidden.
    const auto badgeShown = [&] {
        const auto& badge = block()->tournamentBadge();
        return badge && badge->visible();
    };
    EXPECT_FALSE(badgeShown());
    chains().resumeChain();
    EXPECT_TRUE(badgeShown());
    chains().freezeChain();
    EXPECT_FALSE(badgeShown());
    // One second short of the 60 at which the store closes the chain and the block would be gone.
    rt.advance(59000);
    EXPECT_FALSE(badgeShown());
    ASSERT_TRUE(std::dynamic_pointer_cast<FriendForWaitingInChain>(block()));
    // The countdown's end (at 60 s the store's freeze timer, which runs first, closes the chain).
    block()->countdown()->stopTime();
    EXPECT_TRUE(badgeShown());
}

}  // namespace
}  // namespace zelvo::test
