// Two built clients, headless, against the stand-in server: guest A invites his friend, guest B,
// to a co-play chain, and they play it to its end. A's PLAY IN ZELVO CHAIN sends the request (the
// waiting block counts down from 0:60, its waiting popup too) and B's invitation opens; B accepts:
// both chain rows play, both panels show the chain layout; A's spins bring B 5, nothing and 7
// points, which both in-chain popups show; B's client goes away (A's partner-away block counts)
// and comes back, which resumes the chain, B's with its totals; A's CANCEL CHAIN ends it with the
// summary on both sides; a second invitation, declined by B, brings A the can-not-play popup.
//
// Each client's script goes step by step (GatedRun.h): a step opens once the client's own trace
// shows the state it needs and, where it follows the other client, once the other's trace, its
// pictures or the stand-in's records show what that one did. The pictures stay in the build
// folder (tests/e2e/chain2-a-*.png, chain2-b-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "ChainRun.h"
#include "GatedRun.h"

namespace {

using namespace e2e;
using namespace e2e::chain;
using testsupport::DevServer;

TEST(ChainBetweenTwoClientsE2e, TwoFriendsChainFromTheInvitationThroughALossToTheSummaryAndARefusal) {
    DevServer& server = DevServer::shared();
    server.reset();
    const fs::path dir = outputDir();
    const FriendGuests guests(server, dir, "chain2");
    const int a = guests.a.id, b = guests.b.id;
    const std::string aText = std::to_string(a), bText = std::to_string(b);
    // A's three spins: no win, and 5, no and 7 chain points.
    for (const Json& points : {Json(5), Json(), Json(7)})
        server.control("POST", "game/vadar", Json{{"answer", noWinSpin(points)}, {"user_id", a}, {"times", 1}});

    const fs::path traceA = dir / "chain2-a-trace.txt", traceB = dir / "chain2-b-trace.txt";
    RunPictures picture(dir, "chain2");
    const fs::path aStart = picture("a-start"), aPlayer = picture("a-player-popup"), aWaiting = picture("a-waiting"),
                   aWaitPopup = picture("a-waiting-popup"), aWaitPopupLater = picture("a-waiting-popup-later"),
                   aPlaying = picture("a-playing"), aSpin1 = picture("a-spin-1"), aSpin2 = picture("a-spin-2"),
                   aSpin3 = picture("a-spin-3"), aInChain = picture("a-in-chain"), aAway = picture("a-away"),
                   aAwayLater = picture("a-away-later"), aResumed = picture("a-resumed"),
                   aSummary = picture("a-summary"), aNormal = picture("a-normal"), aRefused = picture("a-refused");
    const fs::path bStart = picture("b-start"), bInvitation = picture("b-invitation"), bPlaying = picture("b-playing"),
                   bInChain = picture("b-in-chain"), bBack = picture("b-back"), bResumed = picture("b-resumed"),
                   bSummary = picture("b-summary"), bNormal = picture("b-normal"),
                   bInvitation2 = picture("b-invitation-2"), bEnd = picture("b-end");
    std::set<std::string> aSessions, bSessions;
    GatedClient* clientA = nullptr;
    GatedClient* clientB = nullptr;
    const auto aShows = [&clientA](const std::string& part, std::size_t count = 1) { return showsIn(clientA, part, count); };
    const auto bShows = [&clientB](const std::string& part, std::size_t count = 1) { return showsIn(clientB, part, count); };
    const auto spins = [&server](std::size_t count) { return [&server, count] { return server.requests("/vadar").size() >= count; }; };

    // 1. and 2.: the invitation, the waiting popup, B's acceptance; both rows play.
    const IntoChainSteps intoChain =
        intoPlayingChain(server, guests, clientA, clientB,
                         {bStart, aStart, aPlayer, aWaiting, aWaitPopup, aWaitPopupLater, bInvitation, aPlaying, bPlaying},
                         bSessions);
    std::vector<Step> stepsB = intoChain.b;
    const std::vector<Step> moreB = {
        // 3. A's points reached B: his in-chain popup.
        Step("chain: the partner's points 7", "wait 1000\n" + tap(kBlockX, kBlockY)),
        Step("in chain popup: ", shot(bInChain) + tap(kInChainCloseX, kInChainCloseY)),
        // 4. B's client goes once A's in-chain popup was seen, and comes back once A's row
        // counted down a while.
        stopRun("friend popup closed", [&] { return fs::exists(aInChain) && clientB->shows("friend popup closed", 2); }),
        startRun([&] { return fs::exists(aAwayLater); }),
        Step("complete: tutorial_step_2", shot(bBack)).onlyWhen(bShows("chain row: playing " + aText)),
        Step("chain row: playing " + aText, tap(kBlockX, kBlockY)),
        Step("in chain popup: ", shot(bResumed) + tap(kInChainCloseX, kInChainCloseY)),
        // 5. A closed the chain: the summary, closed by its OK.
        Step("friend popup opened: sChainEnded",
             "frames 24\n" + shot(bSummary) + tap(kSummaryOkX, kSummaryOkY) + "frames 24\n" + shot(bNormal)),
        // 6. The second invitation, declined.
        Step("friend popup opened: sWantToChain", "frames 24\n" + shot(bInvitation2) + tap(kDeclineX, kInvitationButtonsY)),
        Step("", shot(bEnd)).onlyWhen(aShows("friend popup opened: sCanNotPlayInChain")),
    };
    stepsB.insert(stepsB.end(), moreB.begin(), moreB.end());
    std::vector<Step> stepsA = intoChain.a;
    const std::vector<Step> moreA = {
        // 3. Three spins, each once the one before reached the stand-in and ran out, then the
        // in-chain popup once B heard the last points.
        Step("chain row: playing " + bText, tap(kSpinX, kSpinY) + shot(aSpin1)),
        Step("chain row: playing " + bText, "frames 240\n" + tap(kSpinX, kSpinY) + shot(aSpin2))
            .onlyWhen(bShows("chain: the partner's points 5")),
        Step("chain row: playing " + bText, "frames 240\n" + tap(kSpinX, kSpinY) + shot(aSpin3)).onlyWhen(spins(2)),
        Step("chain row: playing " + bText, "frames 48\n" + tap(kBlockX, kBlockY)).onlyWhen(bShows("chain: the partner's points 7")),
        Step("in chain popup: ", shot(aInChain) + tap(kInChainCloseX, kInChainCloseY)),
        // 4. B gone: the partner-away block, counting; B back: playing again.
        Step("chain row: partner away " + bText, shot(aAway) + "wait 2000\n" + shot(aAwayLater)),
        // 5. Once B's restored in-chain popup was seen: CANCEL CHAIN, the summary, its OK.
        Step("chain row: playing " + bText, shot(aResumed) + tap(kBlockX, kBlockY), {}, bResumed, 2),
        Step("in chain popup: ", tap(kCancelX, kCancelY), {}, {}, 2),
        Step("friend popup opened: sChainEnded",
             "frames 24\n" + shot(aSummary) + tap(kSummaryOkX, kSummaryOkY) + "frames 24\n" + shot(aNormal)),
        // 6. Once B's summary closed: the second invitation, and B's refusal.
        Step("friends panel: normal layout", tap(kRowX, kRowY), {}, bNormal),
        Step("friend popup opened: sPlayChain", tap(kPlayX, kPlayY), {}, {}, 2),
        Step("friend popup opened: sCanNotPlayInChain", "frames 24\n" + shot(aRefused),
             [&] { aSessions = sessionsOf(server, a); }),
    };
    stepsA.insert(stepsA.end(), moreA.begin(), moreA.end());
    GatedClient runA(dir, "chain2-a", guests.a.settings, traceA, stepsA);
    GatedClient runB(dir, "chain2-b", guests.b.settings, traceB, stepsB);
    clientA = &runA;
    clientB = &runB;
    runGated({&runB, &runA});

    const fs::path traceB2 = runB.trace(2);
    const auto lines = [](const fs::path& trace, const std::string& part) { return linesWith(trace, part).size(); };

    // 1. Both requests named B and the channel test's callback; B's channel answered the test.
    const Json request = {{"to_user_id", b}, {"callback", "chan_request_response_test"}};
    EXPECT_EQ(sentBy(server, aSessions, "chain_request"), (std::vector<Json>{request, request}));
    EXPECT_EQ(relayed(server, "invite_to_chain_request", a, b), (std::vector<Json>{{{"user_id", a}}, {{"user_id", a}}}));
    EXPECT_EQ(sentBy(server, bSessions, "chan_request_response_test"), (std::vector<Json>{{{"status", 1}}}));
    EXPECT_EQ(lines(traceA, "chain row: waiting " + bText + ", countdown 0:60"), 2u);
    EXPECT_GT(changedPixels(aWaitPopup, aWaitPopupLater, kWaitingCountdown), 0) << "the waiting popup counts";
    EXPECT_GT(changedPixels(bStart, bInvitation, kInvitation), 10000) << "the invitation at B's panel corner";
    // 2. B answered yes once (and no once, at the end); both rows played in the chain layout, and
    // A's waiting popup closed with the answer.
    EXPECT_EQ(relayed(server, "chain_response", b, a), (std::vector<Json>{{{"status", 1}}, {{"status", 2}}}));
    EXPECT_EQ(relayed(server, "chain_response", 0, a), std::vector<Json>{}) << "no busy or offline answer";
    {
        const auto all = linesWith(traceA, "");
        const auto opened = std::find(all.begin(), all.end(), "friend popup opened: sWaitChain");
        const auto spin = std::find_if(opened, all.end(), [](const std::string& l) { return l.rfind("app event main_spin", 0) == 0; });
        EXPECT_NE(std::find(opened, spin, "friend popup closed"), spin) << "A's waiting popup closed before the spins";
    }
    for (const auto& trace : {traceA, runB.trace(1)}) {
        EXPECT_GE(lines(trace, "chain row: playing "), 1u) << trace;
        EXPECT_GE(lines(trace, "friends panel: chain layout"), 1u) << trace;
    }
    EXPECT_GT(changedPixels(aStart, aPlaying, kPanel), 1000) << "A's panel in the chain layout";
    EXPECT_GT(changedPixels(bStart, bPlaying, kPanel), 1000) << "B's panel in the chain layout";
    // 3. Three spins, each for the chain with B; two of them brought B points.
    const Json spinRequests = server.requests("/vadar");
    ASSERT_EQ(spinRequests.size(), 3u);
    for (const auto& r : spinRequests) EXPECT_EQ(param(r, "chain_user_id"), bText);
    const auto points = relayed(server, "chain_zelvo_point", a, b);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]["zelvo"], 5);
    EXPECT_EQ(points[1]["zelvo"], 7);
    // A's popup shows them after the spins and again, kept, after the resumption.
    EXPECT_EQ(lines(traceA, "in chain popup: spin 12, gift 0"), 2u);
    EXPECT_EQ(lines(runB.trace(1), "in chain popup: spin 0, gift 12"), 1u);
    // 4. B away: A's row counted; B back: A resumed the chain with B, whose totals came back.
    EXPECT_EQ(lines(traceA, "chain row: partner away " + bText), 1u);
    EXPECT_GT(changedPixels(aAway, aAwayLater, kCountdown), 0) << "the away countdown counts";
    // Its totals as B sees them: received 0 from B, earned 12 for him.
    EXPECT_EQ(relayed(server, "resume_chain", a, b),
              (std::vector<Json>{{{"user_id", a}, {"zelvo", 0}, {"zelvo_gift", 12}}}));
    EXPECT_EQ(lines(traceB2, "chain row: playing " + aText), 1u);
    EXPECT_EQ(lines(traceB2, "in chain popup: spin 0, gift 12"), 1u);
    // 5. A's close reached B; both summaries, and the normal layout on both.
    EXPECT_EQ(relayed(server, "close_chain", a, b), std::vector<Json>{Json::object()});
    EXPECT_EQ(lines(traceA, "chain ended: earned 12 for the partner, 0 by the partner"), 1u);
    EXPECT_EQ(lines(traceB2, "chain ended: earned 0 for the partner, 12 by the partner"), 1u);
    EXPECT_GE(lines(traceA, "friends panel: normal layout"), 2u);
    EXPECT_EQ(lines(traceB2, "friends panel: normal layout"), 1u);
    EXPECT_GT(changedPixels(aSummary, aNormal, kPanel), 1000) << "A's panel back to its normal layout";
    EXPECT_GT(changedPixels(bSummary, bNormal, kPanel), 1000) << "B's panel back to its normal layout";
    // 6. The refusal: A's can-not-play popup and an empty chain row.
    EXPECT_EQ(lines(traceA, "chain row: empty"), 2u);
    EXPECT_EQ(lines(traceA, "friend popup opened: sCanNotPlayInChain"), 1u);
    for (const auto& f : picture.all()) EXPECT_TRUE(readPng(f)) << f;
}

}  // namespace
