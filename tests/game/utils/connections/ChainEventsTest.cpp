// The co-play chain between two clients: the live chain events as the registry hands them over,
// the two user-chain answers, the player lookup by id and this player's answer to an invitation,
// on the virtual clock with the routes on a scripted transport and a recording live channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "game/utils/connections/LiveEventFixture.h"
#include "platform/media/RecordingAudio.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/animationEffects/ChainZelvoFly/CreateNewChainZelvoEffect.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerVO.h"
#include "storage/vo/Vo.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"
#include "utils/connections/SocketBriges/Response/InviteToChainResponse.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {
namespace {

using test::Json;
using test::userRecord;
using Strings = std::vector<std::string>;
using Sent = std::vector<std::pair<std::string, Json>>;

class ChainEventsTest : public test::LiveEventFixture {
protected:
    void SetUp() override {
        LiveEventFixture::SetUp();
        for (const char* type : {ChainStorage::CHAIN_CREATE, ChainStorage::CHAIN_RESUME, ChainStorage::CHAIN_FREEZE,
                                 ChainStorage::CHAIN_CLOSE, ChainStorage::CHAIN_REJECT,
                                 ChainStorage::CHAIN_REQUEST_WAIT_FAIL})
            listeners_.push_back(chains().addEventListener(type, [this](platform::core::Event& e) {
                heard.push_back(e.type());
                if (e.type() != ChainStorage::CHAIN_CREATE) return;
                const auto chain = std::any_cast<std::shared_ptr<IChain>>(e.data());
                chain->addEventListener(ChainVO::PLAY_CHAIN, [this](platform::core::Event&) { heard.push_back("play_chain"); });
            }));
    }
    void TearDown() override {
        for (auto id : listeners_) chains().removeEventListener(id);
        ChainZelvoFly::CreateNewChainZelvoEffect::reset();
        LiveEventFixture::TearDown();
    }

    int plays(const std::string& sound) const { return test::soundPlays(audio, sound); }
    // Waits while the player invites `who`, as the inviter's popup does.
    void invite(const std::shared_ptr<IPlayer>& who) {
        chains().startWaitRequest(who);
        chains().startChain(who);
    }

    Strings heard;
    platform::media::RecordingAudio audio{rt};

private:
    std::vector<platform::core::ListenerId> listeners_;
};

// ---------------------------------------------------------------- chain answers

TEST_F(ChainEventsTest, AResumeAnswerStartsAndPlaysTheChainWithTheRememberedPoints) {
    // For a player the storage holds: no second entry, and the stored player is the partner.
    const auto partner = stored(601);
    event("resume_chain", {{"user_id", 601}, {"zelvo", 40}, {"zelvo_gift", 25}});
    const auto asked = open("user-chains/601");
    ASSERT_EQ(asked.size(), 1u);
    answer(asked[0], userRecord(601));
    ASSERT_TRUE(chain());
    EXPECT_EQ(chain()->opponent(), partner);
    EXPECT_EQ(GameStorage::getInstance().playerStorage()->getList().size(), 1u);
    EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
    EXPECT_EQ(chain()->spinZelvo(), 40);
    EXPECT_EQ(chain()->giftZelvo(), 25);
    EXPECT_EQ(heard, (Strings{"chain_create", "play_chain", "chain_resume"}));
    EXPECT_TRUE(partner->inChain());
    EXPECT_TRUE(current()->inChain());
    EXPECT_TRUE(live->sent.empty());
}

TEST_F(ChainEventsTest, AResumeAnswerForAnUnknownPartnerAddsHimAsAFriendWhoPlays) {
    event("resume_chain", {{"user_id", 602}, {"zelvo", 1}, {"zelvo_gift", 2}});
    answer(open("user-chains/602").at(0), userRecord(602, "Zed"));
    const auto partner = GameStorage::getInstance().playerStorage()->getPlayerById(602);
    ASSERT_TRUE(partner);
    EXPECT_EQ(chain()->opponent(), partner);
    EXPECT_EQ(partner->name(), "Zed");
    EXPECT_TRUE(partner->isFriend());
    EXPECT_TRUE(partner->inGame());
    EXPECT_TRUE(partner->isOnline());
    EXPECT_EQ(partner->facebook_id(), "fb-602");
    EXPECT_TRUE(partner->inChain());
}

TEST_F(ChainEventsTest, AResumeAnswerWhileTheChainExistsPlaysItAndThePointsWait) {
    struct Case {
        const char* what;
        bool frozen;
        Strings heard;
    } cases[] = {{"a frozen chain plays again", true, {"play_chain", "chain_resume"}},
                 {"a playing chain stays as it is", false, {}}};
    const auto partner = stored(603);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chains().startChain(partner);
        chains().resumeChain();
        if (c.frozen) chains().freezeChain();
        const auto before = chain();
        heard.clear();
        event("resume_chain", {{"user_id", 603}, {"zelvo", 9}, {"zelvo_gift", 8}});
        answer(open("user-chains/603").at(0), userRecord(603));
        EXPECT_EQ(chain(), before);
        EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
        EXPECT_EQ(chain()->spinZelvo(), 0);
        EXPECT_EQ(heard, c.heard);
        // The remembered points go into the next chain made.
        chains().closeChain(nullptr, true);
        chains().startChain(partner);
        EXPECT_EQ(chain()->spinZelvo(), 9);
        EXPECT_EQ(chain()->giftZelvo(), 8);
        chains().closeChain(nullptr, true);
    }
}

TEST_F(ChainEventsTest, AnInvitationReachesThePanelWithItsOwnInviter) {
    // From a stored player: at once, with no lookup.
    const auto known = stored(611);
    event("invite_to_chain_request", {{"user_id", 611}});
    answer(open("user-chains/611").at(0), userRecord(611));
    EXPECT_EQ(peopleScreen->panel->wanted, (std::vector<std::shared_ptr<IPlayer>>{known}));
    EXPECT_TRUE(open("users/611").empty());

    // Two from unknown players, whose lookups both wait, answered in either order: each reaches
    // its own inviter (the route runs its commands one at a time, so "in reverse" answers the
    // first lookup's request with the second inviter's record, which the first wait passes over).
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "answered in reverse" : "answered in order");
        peopleScreen->panel->wanted.clear();
        clearOthers();
        rt.advance(PlayerLookup::ANSWER_KEPT_MS);  // past the while an answered id is not asked again
        event("invite_to_chain_request", {{"user_id", 621}});
        event("invite_to_chain_request", {{"user_id", 622}});
        answer(open("user-chains/621").at(0), userRecord(621));
        answer(open("user-chains/622").at(0), userRecord(622));
        EXPECT_TRUE(peopleScreen->panel->wanted.empty());
        EXPECT_EQ(PlayerLookup::waiting(), 2);
        answer(open("users/621").at(0), userRecord(reversed ? 622 : 621));
        ASSERT_EQ(peopleScreen->panel->wanted.size(), 1u);
        answer(open("users/622").at(0), userRecord(reversed ? 621 : 622));
        ASSERT_EQ(peopleScreen->panel->wanted.size(), 2u);
        const auto& players = *GameStorage::getInstance().playerStorage();
        EXPECT_EQ(peopleScreen->panel->wanted[0], players.getPlayerById(reversed ? 622 : 621));
        EXPECT_EQ(peopleScreen->panel->wanted[1], players.getPlayerById(reversed ? 621 : 622));
        EXPECT_FALSE(peopleScreen->panel->wanted[0]->isFriend()) << "looked-up inviters are strangers";
    }
}

TEST_F(ChainEventsTest, AFailedLookupShowsNothingAndLeavesNoListener) {
    event("invite_to_chain_request", {{"user_id", 631}});
    answer(open("user-chains/631").at(0), userRecord(631));
    const auto asked = open("users/631");
    ASSERT_EQ(asked.size(), 1u);
    auto& router = HTTPConnect::connect().resonseParser();
    EXPECT_TRUE(router.hasEventListener(ServerRequest::USER_BY_ID));
    fail(asked[0]);
    EXPECT_EQ(PlayerLookup::waiting(), 0);
    EXPECT_FALSE(router.hasEventListener(ServerRequest::USER_BY_ID));
    // A later answer for the same id shows nothing.
    ServerRequest().newRequest(ServerRequest::USER_BY_ID, Json{{"id", 631}});
    rt.runPosted();
    answer(open("users/631").at(0), userRecord(631));
    EXPECT_TRUE(peopleScreen->panel->wanted.empty());
    // An answer without a player keeps the lookup waiting for its own.
    event("invite_to_chain_request", {{"user_id", 633}});
    answer(open("user-chains/633").at(0), userRecord(633));
    answer(open("users/633").at(0), Json{{"in_chain", 0}});
    EXPECT_EQ(PlayerLookup::waiting(), 1);
    EXPECT_TRUE(peopleScreen->panel->wanted.empty());
    ServerRequest().newRequest(ServerRequest::USER_BY_ID, Json{{"id", 633}});
    rt.runPosted();
    answer(open("users/633").at(0), userRecord(633));
    ASSERT_EQ(peopleScreen->panel->wanted.size(), 1u);
    EXPECT_EQ(peopleScreen->panel->wanted[0]->id(), 633);
    peopleScreen->panel->wanted.clear();
    // A user-chain answer without a player record, and an invitation without an inviter, show
    // nothing.
    event("invite_to_chain_request", Json::object());
    EXPECT_TRUE(open("user-chains/0").empty());
    event("invite_to_chain_request", {{"user_id", 632}});
    answer(open("user-chains/632").at(0), Json{{"user_id", 632}});
    EXPECT_TRUE(open("users/632").empty());
    EXPECT_TRUE(peopleScreen->panel->wanted.empty());
}

// ---------------------------------------------------------------- live chain events

TEST_F(ChainEventsTest, TheInvitedPlayersAnswerMovesTheWaitingChain) {
    app.embdedSound()->registerSounds();
    app.embdedSound()->canPlaySounds(true);
    const auto partner = stored(641);
    struct Case {
        const char* what;
        bool waiting;
        Json payload;
        int sounds;
        Strings heard;
        int after;  // -2: no chain
    } cases[] = {
        {"1 while waiting", true, {{"status", 1}}, 1, {"play_chain", "chain_resume"}, 1},
        {"1 without a chain", false, {{"status", 1}}, 1, {}, -2},
        {"2: refused", true, {{"status", 2}}, 0, {"chain_reject"}, -2},
        {"3: busy", true, {{"status", 3}}, 0, {"chain_reject"}, -2},
        {"4: offline", true, {{"status", 4}}, 0, {"chain_reject"}, -2},
        {"5: the wait failed", true, {{"status", 5}}, 0, {}, 0},
        {"no status", true, Json::object(), 0, {}, 0},
        {"a status that is no number", true, {{"status", "1"}}, 0, {}, 0},
        {"a flag", true, {{"status", true}}, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chains().closeChain(nullptr, true);
        if (c.waiting) invite(partner);
        heard.clear();
        const int soundsBefore = plays(EmbdedSounds::ACCEPT_PLAY_CHAIN);
        live->sent.clear();
        event("chain_response", c.payload);
        EXPECT_EQ(plays(EmbdedSounds::ACCEPT_PLAY_CHAIN) - soundsBefore, c.sounds);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(chain() ? chain()->status() : -2, c.after);
        EXPECT_TRUE(live->sent.empty());
    }
    // After answers that change nothing, the store's own 60 s still run out.
    rt.advance(60000);
    EXPECT_FALSE(chain());
    EXPECT_EQ(live->sent, (Sent{{"chain_fail_waiting", Json::object()}}));
}

TEST_F(ChainEventsTest, AnInvitedFriendInAnotherChainWithdrawsTheRequestUnlessHeAccepted) {
    const auto partner = stored(651);
    struct Case {
        const char* what;
        bool accepts;
        std::int64_t markedAt;
    } cases[] = {{"no answer", false, 4000}, {"accepted within 3 s", true, 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chains().closeChain(nullptr, true);
        invite(partner);
        partner->inChain(false);
        live->sent.clear();
        const std::int64_t t0 = rt.nowMs();
        event("in_chain", {{"user_id", 651}});
        rt.advance(1000);
        if (c.accepts) event("chain_response", {{"status", 1}});
        partner->inChain(false);  // shown out of any chain until the event's mark
        std::int64_t marked = -1;
        for (int ms = 0; ms < 6000 && marked < 0; ++ms) {
            rt.advance(1);
            if (partner->inChain() && (!c.accepts || rt.nowMs() - t0 >= 3000)) marked = rt.nowMs() - t0;
            if (!c.accepts && rt.nowMs() - t0 == 3000) {
                EXPECT_EQ(live->sent, (Sent{{"close_chain_request", {{"user_id", 651}}}}));
            }
        }
        EXPECT_EQ(marked, c.markedAt);
        if (c.accepts) {
            EXPECT_TRUE(live->sent.empty());
            ASSERT_TRUE(chain());
            EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
        } else {
            EXPECT_FALSE(chain());
        }
    }
    // About this player himself: nothing, ever.
    event("in_chain", {{"user_id", current()->id()}});
    current()->inChain(false);
    rt.advance(5000);
    EXPECT_FALSE(current()->inChain());
}

TEST_F(ChainEventsTest, APlayerLeavingAChainClosesOnlyTheChainWithHim) {
    const auto partner = stored(661);
    const auto other = stored(662);
    chains().startChain(partner);
    chains().resumeChain();
    other->inChain(true);
    // Another friend left his chain: he is marked, the player's chain plays on.
    event("off_chain", {{"user_id", 662}});
    EXPECT_FALSE(other->inChain());
    ASSERT_TRUE(chain());
    EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
    EXPECT_EQ(peopleScreen->popups->closed, (std::vector<std::int32_t>{662}));
    // The inviter withdrew: his invitations close, also when the storage does not hold him.
    event("close_chain_request", {{"user_id", 663}});
    EXPECT_EQ(peopleScreen->popups->closed, (std::vector<std::int32_t>{662, 663}));
    // The partner left: the chain closes without a word back.
    heard.clear();
    event("close_chain_request", {{"user_id", 661}});
    EXPECT_FALSE(chain());
    EXPECT_EQ(heard, (Strings{"chain_close"}));
    EXPECT_FALSE(partner->inChain());
    EXPECT_TRUE(live->sent.empty());
    // About this player himself: nothing.
    event("off_chain", {{"user_id", current()->id()}});
    EXPECT_EQ(peopleScreen->popups->closed.size(), 3u);
}

TEST_F(ChainEventsTest, ThePartnerClosingTheChainSendsNothingBack) {
    event("close_chain", nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(live->sent.empty());
    chains().startChain(stored(671));
    chains().resumeChain();
    heard.clear();
    event("close_chain", nullptr);
    EXPECT_EQ(heard, (Strings{"chain_close"}));
    EXPECT_FALSE(chain());
    EXPECT_TRUE(live->sent.empty());
    event("chain_fail_waiting", nullptr);  // nothing but its trace
    EXPECT_TRUE(live->sent.empty());
}

TEST_F(ChainEventsTest, ThePartnersPointsJoinTheChainAndFly) {
    const std::int32_t before = current()->resources()->zelvo();
    // Without a chain the points only fly.
    event("chain_zelvo_point", {{"zelvo", 3}, {"totalWinningZelvo", 5}});
    EXPECT_EQ(ChainZelvoFly::CreateNewChainZelvoEffect::waiting(), 2);
    EXPECT_TRUE(appEvents.empty());
    ChainZelvoFly::CreateNewChainZelvoEffect::reset();
    // With a chain they also join the points received, with the analytics event.
    chains().startChain(stored(681));
    chains().resumeChain();
    event("chain_zelvo_point", {{"zelvo", 3}, {"totalWinningZelvo", 5}});
    EXPECT_EQ(chain()->giftZelvo(), 3);
    EXPECT_EQ(appEvents, (Strings{R"(zelvo chain_collected {"_valueToSum":5})"}));
    ChainZelvoFly::CreateNewChainZelvoEffect::reset();
    // A number of points past any sense: a hundred fly, the rest join the balance at once.
    current()->resources()->zelvo(0);
    event("chain_zelvo_point", {{"zelvo", 2147483647}});
    EXPECT_EQ(ChainZelvoFly::CreateNewChainZelvoEffect::waiting(), 99);
    EXPECT_EQ(current()->resources()->zelvo(), 2147483647 - 100);
    current()->resources()->zelvo(before);
}

TEST_F(ChainEventsTest, AResumeWithoutAPartnerDoesNothingAndTheInvitationAnswerSendsItsStatus) {
    event("resume_chain", {{"zelvo", 40}});
    EXPECT_TRUE(open("user-chains/0").empty());
    chains().startChain(stored(691));
    EXPECT_EQ(chain()->spinZelvo(), 0) << "nothing was remembered";
    InviteToChainResponse(InviteToChainResponse::ACCEPT);
    InviteToChainResponse(InviteToChainResponse::REFUSE);
    EXPECT_EQ(live->sent, (Sent{{"invite_to_chain_response", {{"status", 1}}},
                                {"invite_to_chain_response", {{"status", 2}}}}));
}

}  // namespace
}  // namespace zelvo
