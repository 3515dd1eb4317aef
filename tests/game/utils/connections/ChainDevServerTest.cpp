// The co-play chain against the stand-in server on 127.0.0.1: the client (in this process, on the
// virtual clock, with the whole game screen) and a peer, a second guest whose live connection the
// test makes with the platform's socket.io client and answers "init_id" for. The stand-in relays
// the chain's events between the two.
#include <gtest/gtest.h>

#include "game/utils/connections/PeerDevServerFixture.h"
#include "utils/ExternalTrace.h"

namespace zelvo {
namespace {

using platform::json::Json;

using ChainDevServerTest = test::PeerDevServerFixture;

TEST_F(ChainDevServerTest, TheClientInvitesThePeerWhoAcceptsAndTheChainPlaysBothWays) {
    bothOnline();
    ASSERT_FALSE(HasFatalFailure());
    invitePeer();
    const auto invitation = peerReceives("invite_to_chain_request");
    ASSERT_TRUE(invitation);
    EXPECT_EQ((*invitation)["user_id"], myId);
    peerSends("invite_to_chain_response", {{"status", 1}});
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_RESUME));
    ASSERT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);

    // A spin names the partner, and the partner hears of its points.
    // The spin's balance notice comes back from the stand-in and sets the balance; it is awaited
    // (through the handler's trace) before the peer's points are counted on top of it.
    bool balanceEchoed = false;
    ExternalTrace::page([&](const std::string&, const std::string& text) {
        if (text.rfind("ZelvoBalanceChange ", 0) == 0) balanceEchoed = true;
    });
    const auto model = screen->model();
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"fistLine", {1, 2, 3, 0, 4}}, {"secondLine", {5, 1, 6, 7, 8}}, {"thirdLine", {8, 9, 2, 3, 4}}}},
                        {"times", 1}});
    screen->startRotation(1);
    ASSERT_TRUE(rt.waitFor([&] { return model->existsServerResponse() != 0; }, testsupport::kEventDeadlineMs));
    const Json spins = server.requests("/vadar");
    ASSERT_FALSE(spins.empty());
    std::string partnerSent;
    for (const auto& pair : spins.back()["query"])
        if (pair[0] == "chain_user_id") partnerSent = pair[1].get<std::string>();
    EXPECT_EQ(partnerSent, std::to_string(peerId));
    const auto points = peerReceives("chain_zelvo_point");
    ASSERT_TRUE(points);
    EXPECT_EQ((*points)["zelvo"], 2);
    EXPECT_EQ((*points)["totalWinningZelvo"], 2);
    for (int ms = 0; ms < 30000 && model->isBarrelLocked(); ms += 10) {
        rt.advance(10);
        test::pressThroughSpinWindows(*screen, director.stage());
    }
    ASSERT_FALSE(model->isBarrelLocked());
    EXPECT_EQ(chain()->spinZelvo(), 2);
    rt.advance(2000);
    ASSERT_TRUE(rt.waitFor([&] { return balanceEchoed; }, testsupport::kEventDeadlineMs));
    ExternalTrace::page({});

    // The peer's three points: the chain and the balance grow by 3 as they land.
    const std::int32_t before = current()->resources()->zelvo();
    peerSends("chain_zelvo_point", {{"zelvo", 3}});
    ASSERT_TRUE(rt.waitFor([&] { return chain()->giftZelvo() == 3; }, testsupport::kEventDeadlineMs));
    ASSERT_TRUE(landUntil(before + 3, 6000)) << current()->resources()->zelvo() << " from " << before;
    rt.advance(1500);
    EXPECT_EQ(screen->userProfile()->zelvo()->zelvoValue(), before + 3);
    auto shot = painter.captureStage(director.stage());
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS"))
        platform::render::savePng(shot, std::string(dir) + "/chain-points-landed.png");

    // The peer closes: the chain closes here and nothing goes back.
    heard.clear();
    peerSends("close_chain", Json::object());
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_CLOSE));
    EXPECT_FALSE(chain());
    rt.waitFor([] { return false; }, 200);
    const Json closes = server.control("GET", "live/events?name=close_chain");
    ASSERT_EQ(closes.size(), 1u) << "only the peer's own";
    EXPECT_FALSE(errorWindowOpen());
}

TEST_F(ChainDevServerTest, ThePeerRefusesOrSaysNothing) {
    bothOnline();
    ASSERT_FALSE(HasFatalFailure());
    // A player with no live connection: the stand-in answers for him that he is offline.
    const auto absent = GameStorage::getInstance().playerStorage()->add(
        Json{{"id", 999999}, {"username", "Away"}, {"in_game", true}, {"is_friend", true}});
    chains().startWaitRequest(absent);
    chains().startChain(absent);
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_REJECT));
    EXPECT_FALSE(chain());
    heard.clear();

    invitePeer();
    ASSERT_TRUE(peerReceives("invite_to_chain_request"));
    peerSends("invite_to_chain_response", {{"status", 2}});
    ASSERT_TRUE(waitHeard(ChainStorage::CHAIN_REJECT));
    EXPECT_FALSE(chain());

    // No answer for 60 s: the peer hears that the wait is over.
    invitePeer();
    ASSERT_TRUE(peerReceives("invite_to_chain_request"));
    for (int s = 0; s < 60; ++s) {
        rt.advance(1000);
        rt.runPosted();
    }
    ASSERT_TRUE(peerReceives("chain_fail_waiting"));
    EXPECT_FALSE(chain());
    EXPECT_FALSE(errorWindowOpen());
}

TEST_F(ChainDevServerTest, ThePeerInvitesAndResumes) {
    bothOnline();
    ASSERT_FALSE(HasFatalFailure());
    // The peer invites: the client asks for his user-chain record and shows his invitation.
    peerSends("chain_request", {{"to_user_id", myId}});
    ASSERT_TRUE(rt.waitFor([&] { return !screen->panel->wanted.empty(); }, testsupport::kEventDeadlineMs));
    EXPECT_EQ(server.requests("/user-chains/" + std::to_string(peerId)).size(), 1u);
    ASSERT_EQ(screen->panel->wanted.size(), 1u);
    const auto inviter = screen->panel->wanted[0];
    EXPECT_EQ(inviter->id(), peerId);
    // The player accepts, as the invitation popup does.
    chains().startChain(inviter);
    chains().resumeChain();
    InviteToChainResponse(InviteToChainResponse::ACCEPT);
    const auto answer = peerReceives("chain_response");
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)["status"], 1);
    chains().closeChain();
    ASSERT_TRUE(peerReceives("close_chain"));

    // The peer comes back to a chain this client no longer has: it plays again with his points.
    peerSends("resume_chain", {{"user_id", myId}, {"zelvo", 40}, {"zelvo_gift", 25}});
    ASSERT_TRUE(rt.waitFor([&] { return chain() && chain()->status() == ChainVO::STATUS_PLAYING; },
                           testsupport::kEventDeadlineMs));
    EXPECT_EQ(chain()->opponent()->id(), peerId);
    EXPECT_EQ(chain()->spinZelvo(), 40);
    EXPECT_EQ(chain()->giftZelvo(), 25);
    EXPECT_FALSE(errorWindowOpen());
}

}  // namespace
}  // namespace zelvo
