// The in-chain popup: the analytics event of its building, the totals following the chain, CANCEL
// CHAIN, its silver buttons, a frozen chain, and the names in its columns.

#include <gtest/gtest.h>

#include "game/gameViews/StageFriendList/FriendPopupsFixture.h"
#include "gameViews/StageFriendList/FriendsPopUps/CanNotPlayInChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndedController.h"
#include "gameViews/StageFriendList/FriendsPopUps/InChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/BaseButton.h"

namespace zelvo::test {
namespace {

using Strings = std::vector<std::string>;

class InChainPopupTest : public FriendPopupsFixture {
protected:
    // A playing chain with that partner.
    std::shared_ptr<IPlayer> play(const std::shared_ptr<IPlayer>& partner) {
        chains().startWaitRequest(partner);
        chains().startChain(partner);
        chains().resumeChain();
        take();
        return partner;
    }
    std::shared_ptr<InChain> open(Json values = nullptr) {
        auto popup = std::dynamic_pointer_cast<InChain>(layer()->createPopub(fFriendsPopup::IN_CHAIN, 30, 40, values));
        EXPECT_TRUE(popup);
        return popup;
    }
};

TEST_F(InChainPopupTest, TheTotalsFollowTheChainAndTheBuildIsCounted) {
    play(person(11, "Partner"));
    chain()->spinZelvo(3);
    take();
    const auto popup = open();
    EXPECT_EQ(take(), Strings{"app chain info_popup"});
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), 1) << "opened without values: its own sound";
    EXPECT_EQ(popup->spinTotal()->text(), "3");
    EXPECT_EQ(popup->giftTotal()->text(), "0");
    chain()->spinZelvo(5);
    chain()->giftZelvo(4);
    chain()->giftZelvo(6);
    EXPECT_EQ(popup->spinTotal()->text(), "8");
    EXPECT_EQ(popup->giftTotal()->text(), "10");

    // The partner goes away: the popup stays and keeps following.
    chains().freezeChain();
    chain()->giftZelvo(1);
    EXPECT_FALSE(popup->isDisposed());
    EXPECT_EQ(popup->giftTotal()->text(), "11");
}

TEST_F(InChainPopupTest, CancelClosesTheChainWithoutAnalyticsAndTheChainsEndClosesThePopup) {
    play(person(12, "Partner"));
    auto popup = open(Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}});
    EXPECT_EQ(plays(EmbdedSounds::POPUP_MSG), 0);
    take();
    tapOn(*popup->cancelButton());
    EXPECT_EQ(take(), (Strings{"live close_chain", "store chain_close"}));
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_FALSE(chain());

    // A refusal closes it too; a later point of the dropped chain reaches nothing.
    play(person(13, "Other"));
    popup = open();
    const auto held = chain();
    chains().rejectChain();
    EXPECT_TRUE(popup->isDisposed());
    held->giftZelvo(5);
    // What stays open: the summary of the cancelled chain and the notice of the refusal.
    ASSERT_EQ(layer()->popubs().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ChainEndedController>(layer()->popubs().front()));
    EXPECT_TRUE(std::dynamic_pointer_cast<CanNotPlayInChain>(layer()->popubs().back()));
}

TEST_F(InChainPopupTest, AskIsEnabledForAStrangerPartnerAndSendStaysOpen) {
    const auto partner = play(person(14, "Stranger", {{"is_friend", false}, {"is_online", false}}));
    // The chain gave the stranger, who had no row, a row in the panel's list: he counts as online
    // from then. He drops, so the ask goes to the social network too.
    EXPECT_TRUE(partner->isOnline());
    partner->isOnline(false);
    const auto popup = open();
    EXPECT_TRUE(popup->askButton()->isEnabled());
    take();
    tapOn(*popup->sendButton());
    EXPECT_EQ(take(), (Strings{"app main_people sendsilver", "app chain send_silver"}));
    EXPECT_FALSE(popup->isDisposed());
    const std::size_t dialogs = app.socialSdk().gameRequests().size();
    tapOn(*popup->askButton());
    EXPECT_EQ(take(), (Strings{"app main_people asksilver", "app chain ask_silver"}));
    const auto asks = requestsTo("silvers/request");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(queryValue(fake->request(asks[0]), "to_user_id"), "14");
    EXPECT_EQ(app.socialSdk().gameRequests().size(), dialogs + 1) << "the partner is offline";
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_TRUE(chain()) << "asking leaves the chain";
}

TEST_F(InChainPopupTest, LongNamesAreShortenedInTheColumnsAndTheTitle) {
    play(person(15, "Elevenchars"));
    const auto popup = open();
    EXPECT_EQ(popup->leftCaption()->text(), "You earned for\nElevenchar...");
    EXPECT_EQ(popup->rightCaption()->text(), "Elevenchar...\nearned for you ");
    EXPECT_EQ(popup->titleText()->text(), "You are currently in chain with Elevenchars");
    chains().closeChain();

    play(person(16, "Tenletters"));
    const auto shortName = open();
    EXPECT_EQ(shortName->leftCaption()->text(), "You earned for\nTenletters");
}

}  // namespace
}  // namespace zelvo::test
