// The friend popup layer: opening by id, stacking and bringing to the front, the rules for chain
// invitations and their counter, closing invitations by inviter, the opening sound, the scrolling
// texts, and a popup closed twice.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/gameViews/StageFriendList/FriendPopupsFixture.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupView.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/WantToChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "platform/display/Sprite.h"
#include "ui/components/buttons/BaseButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/wrappers/ScrollTextControls.h"

namespace zelvo::test {
namespace {

using Popup = std::shared_ptr<ProtoSimplePopupController>;
// Passed as the values of createPopub(), this keeps the opening sound from playing, so helpers can
// open popups without adding to the sound counts.
const Json kSilent = Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}};

class FriendPopupLayerTest : public FriendPopupsFixture {
protected:
    // The player is set after the popup has opened. A failed opening is reported with EXPECT_TRUE,
    // since ASSERT_TRUE cannot be used in a function that returns a value, and the null popup is
    // then returned to the caller.
    Popup playerPopup(std::int32_t id, double x, double y) {
        auto popup = layer()->createPopub(fFriendsPopup::PLAY_CHAIN, x, y, kSilent);
        EXPECT_TRUE(popup);
        if (popup) popup->userInfo(person(id, "Player " + std::to_string(id)));
        return popup;
    }
    // Invitations take their own way into the layer, not createPopub(). One may be refused without
    // any result here, so tests look at invitations() or the counter afterwards.
    void invite(std::int32_t id) { layer()->createWantToChainPopub(10, 20, person(id, "Inviter " + std::to_string(id))); }
    // Lists the inviters in the layer's order, the lowest popup first, and skips popups of other
    // kinds.
    std::vector<std::int32_t> invitations() const {
        std::vector<std::int32_t> ids;
        for (const auto& p : layer()->popubs())
            if (const auto w = std::dynamic_pointer_cast<WantToChain>(p)) ids.push_back(w->user_id());
        return ids;
    }
    // The popup's place among the layer's children, from the bottom.
    int depth(const Popup& popup) const { return layer()->view()->getChildIndex(popup->view().get()); }
};

TEST_F(FriendPopupLayerTest, PopupsStackInOpeningOrderAndATouchOnTheBackBringsOneToTheFront) {
    const auto first = playerPopup(1, 100, 100);
    const auto second = playerPopup(2, 150, 120);
    ASSERT_EQ(layer()->popubs(), (std::vector<Popup>{first, second}));
    EXPECT_LT(depth(first), depth(second));
    EXPECT_EQ(first->view()->x(), 100);
    EXPECT_EQ(first->view()->y(), 100);

    // A touch on a button of the lower popup is the button's: the order stays.
    const auto lower = std::static_pointer_cast<PlayChainPopupController>(first);
    tapOn(*lower->sendButton());
    EXPECT_EQ(layer()->popubs().back(), second);

    // A touch ending on its back, where the upper popup does not reach, brings it up.
    tapOn(*first->view(), 20, 200);
    EXPECT_EQ(layer()->popubs(), (std::vector<Popup>{second, first}));
    EXPECT_GT(depth(first), depth(second));

    // Two popups of one kind stand as two; the last opened is on top.
    const auto third = playerPopup(3, 160, 130);
    EXPECT_EQ(layer()->popubs().size(), 3u);
    EXPECT_EQ(layer()->popubs().back(), third);

    // Activating a popup that is not open does nothing.
    layer()->dellPopub(second);
    layer()->activate(second);
    EXPECT_EQ(layer()->popubs(), (std::vector<Popup>{first, third}));
}

TEST_F(FriendPopupLayerTest, AtMostFiveInvitationsAreOpenAndNoneWhileAChainExists) {
    // The sixth invitation meets the limit of five and is dropped, not queued: when a place
    // becomes free later, player 7 gets it and player 6 does not appear.
    for (int id = 1; id <= 6; ++id) invite(id);
    EXPECT_EQ(invitations(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(layer()->counterWantToChain(), 5);
    EXPECT_EQ(plays(EmbdedSounds::INVITATION_PLAY_CHAIN), 5) << "the refused one plays nothing";

    // One closes: the next invitation opens again.
    const auto third = layer()->popubs()[2];
    third->closeClick();
    EXPECT_EQ(layer()->counterWantToChain(), 4);
    invite(7);
    EXPECT_EQ(invitations(), (std::vector<std::int32_t>{1, 2, 4, 5, 7}));

    // Closing one that is already closed, or one that was never open, keeps the count.
    layer()->dellPopub(third);
    // This invitation never belonged to the layer. Lowering the counter for it by its type alone
    // would let more than five open later.
    layer()->dellPopub(std::make_shared<WantToChain>());
    EXPECT_EQ(layer()->counterWantToChain(), 5);

    // An inviter of -1 stands for all inviters, so every open invitation closes.
    layer()->closeWantToChainWindow(-1);
    EXPECT_EQ(layer()->counterWantToChain(), 0);
    layer()->dellPopub(std::make_shared<WantToChain>());
    EXPECT_EQ(layer()->counterWantToChain(), 0) << "never below 0";

    // With a chain waiting for its answer, an invitation leaves no trace.
    chains().startChain(person(40, "Partner"));
    invite(8);
    EXPECT_TRUE(layer()->popubs().empty());
    EXPECT_EQ(layer()->counterWantToChain(), 0);
}

TEST_F(FriendPopupLayerTest, ClosingInvitationsByInviterKeepsThePopupToKeepAndOtherPopups) {
    const auto other = playerPopup(90, 300, 300);
    for (int id : {1, 2, 3}) invite(id);
    // The layer does not merge invitations from one player: this opens a second popup, and closing
    // by inviter must find both.
    invite(2);
    const auto keep = layer()->popubs()[2];  // the invitation of player 2
    layer()->closeWantToChainWindow(2);
    EXPECT_EQ(invitations(), (std::vector<std::int32_t>{1, 3})) << "both invitations of player 2 close";

    for (int id : {4, 5}) invite(id);
    // The list is now the other popup, then players 1, 3, 4 and 5, so index 2 is player 3. With
    // neighbours closing on both sides, a loop that skips entries while removing them would show
    // up.
    const auto kept = layer()->popubs()[2];  // player 3's, between others
    layer()->closeWantToChainWindow(-1, kept);
    EXPECT_EQ(invitations(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(layer()->counterWantToChain(), 1);
    EXPECT_EQ(layer()->popubs(), (std::vector<Popup>{other, kept})) << "other popups stay";
    // The layer disposes an invitation it closes even though the test still holds a pointer to it.
    EXPECT_TRUE(keep->isDisposed());
}

TEST_F(FriendPopupLayerTest, OnlyTheBooleanTrueSilencesTheOpeningSound) {
    const struct {
        const char* name;
        Json values;
        int sounds;
    } cases[] = {
        {"no values", nullptr, 1},
        {"the Boolean true", kSilent, 0},
        {"the text \"true\"", Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, "true"}}, 1},
        {"false", Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, false}}, 1},
        {"another key", Json{{"sound", true}}, 1},
    };
    for (const auto& c : cases) {
        // Sounds add up over the cases, so each one is measured against the count just before its
        // popup opens.
        const int before = plays(EmbdedSounds::POPUP_MSG);
        const auto popup = layer()->createPopub(fFriendsPopup::PLAY_CHAIN, 0, 0, c.values);
        ASSERT_TRUE(popup) << c.name;
        EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG) - before, c.sounds) << c.name;
        popup->closeClick();
    }
}

TEST_F(FriendPopupLayerTest, UnregisteredIdsOpenNothing) {
    // An id without a registered popup gives null and adds no child to the layer, so callers have
    // to check the result.
    for (const char* id : {fFriendsPopup::WANTS_CHAIN, "sNoSuch"})
        EXPECT_FALSE(layer()->createPopub(id, 0, 0)) << id;
    EXPECT_TRUE(layer()->popubs().empty());
    EXPECT_EQ(layer()->view()->numChildren(), 0);
}

TEST_F(FriendPopupLayerTest, AResizeMovesNoPopupAndEscapeClosesNone) {
    const auto popup = playerPopup(1, 123, 45);
    screen->resizeContent();
    layer()->reposition();
    director.stage().keyUp(27);
    ASSERT_EQ(layer()->popubs().size(), 1u);
    EXPECT_EQ(popup->view()->x(), 123);
    EXPECT_EQ(popup->view()->y(), 45);
}

TEST_F(FriendPopupLayerTest, ScrollingTextsHideWhileAPopupOpenedByIdIsOpen) {
    auto conversation = std::make_shared<platform::display::Sprite>();
    // The registry is a shared instance that outlives this test, which is why the sprite is taken
    // out again at the end.
    ScrollTextControls::getInstance().register_(conversation);
    invite(5);
    EXPECT_TRUE(conversation->visible()) << "an invitation hides nothing by itself";
    const auto first = playerPopup(1, 0, 0);
    const auto second = playerPopup(2, 0, 0);
    EXPECT_FALSE(conversation->visible());
    first->closeClick();
    EXPECT_FALSE(conversation->visible()) << "popups are still open";
    second->closeClick();
    // An invitation does not hide the texts when it opens, but it counts as an open popup when the
    // layer decides whether to show them again.
    EXPECT_FALSE(conversation->visible()) << "the invitation is still open";
    layer()->closeWantToChainWindow(-1);
    EXPECT_TRUE(conversation->visible());
    // Hidden by hand, so that the check has something to restore while no popup is open.
    conversation->visible(false);
    layer()->checkScrollTextHack();
    EXPECT_TRUE(conversation->visible()) << "none open: shown";
    ScrollTextControls::getInstance().unregister(conversation);
}

TEST_F(FriendPopupLayerTest, APopupClosesOnceAndNothingOfItRunsLater) {
    const auto popup = playerPopup(1, 0, 0);
    const auto other = playerPopup(2, 400, 0);
    // Fetched and held before the tap, because closing the popup takes its view away.
    const auto close = popup->closeButton();
    ASSERT_TRUE(close);
    tapOn(*close);
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_FALSE(popup->view());
    EXPECT_EQ(layer()->popubs(), (std::vector<Popup>{other}));
    // A second close, and closing it through the layer again, change nothing.
    popup->closeClick();
    layer()->dellPopub(popup);
    // Disposing directly is the third repeated close, after the popup's own and the layer's; none
    // may touch the other popup, whose view is the one child left.
    popup->dispose();
    EXPECT_EQ(layer()->popubs(), (std::vector<Popup>{other}));
    EXPECT_EQ(layer()->view()->numChildren(), 1);
}

}  // namespace
}  // namespace zelvo::test

namespace zelvo::test {
namespace {

TEST_F(FriendPopupLayerTest, AnInvitationOpensAtThePanelsTopLeftCorner) {
    const auto& panel = screen->stageFreands();
    ASSERT_TRUE(panel);
    // Goes through the panel rather than the layer, so the position compared below is the one the
    // panel chooses.
    panel->userWantChain(person(31, "Inviter"));
    ASSERT_EQ(layer()->popubs().size(), 1u);
    const auto invitation = std::dynamic_pointer_cast<WantToChain>(layer()->popubs().back());
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->user_id(), 31);
    EXPECT_EQ(invitation->view()->x(), panel->view()->x());
    EXPECT_EQ(invitation->view()->y(), panel->view()->y());
    EXPECT_EQ(invitation->currentWidth(), 215);
    EXPECT_EQ(invitation->currentHeight(), 185);
    ASSERT_TRUE(invitation->playerBlock());
    invitation->closeClick();
    EXPECT_EQ(layer()->counterWantToChain(), 0);
}

}  // namespace
}  // namespace zelvo::test
