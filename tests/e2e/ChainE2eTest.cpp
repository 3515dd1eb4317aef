// The built client, headless, against the stand-in server: a guest invites his friend, a second
// guest played by the test on the live channel, to a co-play chain from the friend's row, and
// plays it to its end. PLAY IN ZELVO CHAIN sends the request and the chain row shows the waiting
// block counting down from 0:60; the friend accepts: the playing block and the panel's chain
// layout; a spin earns 5 chain points and the friend sends 4, which the in-chain popup shows; the
// friend drops (the partner-away block) and comes back, which resumes the chain; CANCEL CHAIN ends
// it and the normal layout returns; a second invitation, refused, empties the row.
//
// Each step of the client's script waits for the trace line of the state it needs, and the test
// has the friend act only once the trace (or the stand-in) shows what the step before did. The
// pictures stay in the build folder (tests/e2e/chain-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChainRun.h"
#include "GatedRun.h"
#include "LivePeer.h"

namespace {

using namespace e2e;
using namespace e2e::chain;
using testsupport::DevServer;

TEST(ChainE2e, AGuestPlaysAChainWithHisFriendFromTheInvitationToTheRefusal) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    // Past the tutorial: no hint stands over the panel or the spin button.
    const int me = server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
    const int friendId =
        server.control("POST", "game/record", Json{{"device_id", freshDeviceId()}, {"fields", Json::object()}})["id"];
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {friendId}}});
    // The client's spin: no win, 5 chain points.
    server.control("POST", "game/vadar",
                   Json{{"answer", noWinSpin(5)},
                        {"user_id", me},
                        {"times", 1}});
    LivePeer peer(server, friendId,
                  {"invite_to_chain_request", "chain_zelvo_point", "resume_chain", "close_chain", "chain_response"});

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "chain-settings.json", device);
    const fs::path trace = dir / "chain-trace.txt";
    const auto picture = [&dir](const std::string& name) { return dir / ("chain-" + name + ".png"); };
    const fs::path online = picture("friend-online"), popup = picture("player-popup"), waiting = picture("waiting"),
                   waitingLater = picture("waiting-later"), playing = picture("playing"),
                   inChain = picture("in-chain-popup"), away = picture("away"), awayLater = picture("away-later"),
                   resumed = picture("resumed"), closed = picture("closed"), refused = picture("refused");
    for (const auto& f : {trace, online, popup, waiting, waitingLater, playing, inChain, away, awayLater, resumed, closed,
                          refused})
        fs::remove(f);

    const std::string friendText = std::to_string(friendId);
    std::set<std::string> clientSessions;
    std::optional<Json> invitation, pointsToFriend, resumeToFriend, closeToFriend, secondInvitation;
    const std::vector<Step> steps = {
        // The friend comes online once the client is on the game screen (its welcome chain done)
        // with its first page of friends.
        Step("complete: tutorial_step_2", "",
             [&] {
                 EXPECT_TRUE(waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(60)));
                 ASSERT_TRUE(peer.connect()) << "the friend's live client";
             }),
        // The welcome chain chose MORE, no friend being online then: back to FRIENDS, and the
        // friend's row.
        Step("friends panel: friends online " + friendText, "frames 24\n" + tap(kFriendsTabX, kTabY)),
        Step("friends panel: tab freand", shot(online) + tap(kRowX, kRowY), {}, {}, 2),
        // 1. The player popup, then PLAY IN ZELVO CHAIN: the waiting block, counting.
        Step("friend popup opened: sPlayChain", shot(popup) + tap(kPlayX, kPlayY)),
        Step("chain row: waiting " + friendText + ", countdown 0:60", shot(waiting) + "wait 2000\n" + shot(waitingLater)),
        // 2. The friend accepts: the playing block in the chain layout; a spin.
        Step("chain row: waiting", "",
             [&] {
                 invitation = peer.receive("invite_to_chain_request");
                 peer.send("invite_to_chain_response", {{"status", 1}});
             },
             waitingLater),
        Step("chain row: playing " + friendText, "frames 24\n" + shot(playing) + tap(kSpinX, kSpinY)),
        // The spin's points reach the friend, who sends 4 of his own; the in-chain popup.
        Step("chain row: playing", "",
             [&] {
                 pointsToFriend = peer.receive("chain_zelvo_point");
                 peer.send("chain_zelvo_point", {{"zelvo", 4}});
             }),
        Step("chain: the partner's points 4, total 4", "wait 3000\n" + tap(kBlockX, kBlockY)),
        Step("in chain popup: spin 5, gift 4", shot(inChain) + tap(kInChainCloseX, kInChainCloseY)),
        // 3. The friend drops: the partner-away block; he comes back: the chain resumes.
        Step("friend popup closed", "", [&] { peer.drop(); }, inChain, 2),
        Step("chain row: partner away " + friendText, shot(away) + "wait 2000\n" + shot(awayLater)),
        Step("chain row: partner away", "",
             [&] {
                 ASSERT_TRUE(peer.connect()) << "the friend back";
                 resumeToFriend = peer.receive("resume_chain");
             },
             awayLater),
        Step("chain row: playing " + friendText, shot(resumed) + tap(kBlockX, kBlockY), {}, {}, 2),
        // 4. CANCEL CHAIN: the row empties, the normal layout returns.
        Step("in chain popup: spin 5, gift 4", tap(kCancelX, kCancelY), {}, {}, 2),
        // The chain-ended summary opens at the chain row's corner, over the friend's row: its OK
        // closes it before the row is tapped again.
        Step("chain row: empty", "frames 24\n" + shot(closed) + tap(kSummaryOkX, kSummaryOkY) + "wait 500\n" + tap(kRowX, kRowY),
             [&] { closeToFriend = peer.receive("close_chain"); }),
        // 5. A second invitation, refused: the row empties.
        Step("friend popup opened: sPlayChain", tap(kPlayX, kPlayY), {}, {}, 2),
        Step("chain row: waiting " + friendText, "",
             [&] {
                 secondInvitation = peer.receive("invite_to_chain_request");
                 peer.send("invite_to_chain_response", {{"status", 2}});
             },
             {}, 2),
        Step("chain row: empty", "frames 24\n" + shot(refused), [&] { clientSessions = sessionsOf(server, me); }, {}, 2),
    };
    runSteps(dir, "chain", settings, trace, steps, [&] { peer.serve(100); });

    // 1. Each request named the friend and the channel test's callback.
    const Json expectedRequest = {{"to_user_id", friendId}, {"callback", "chan_request_response_test"}};
    const auto requests = sentBy(server, clientSessions, "chain_request");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], expectedRequest);
    EXPECT_EQ(requests[1], expectedRequest);
    ASSERT_TRUE(invitation && secondInvitation) << "the stand-in relayed both invitations";
    EXPECT_EQ((*invitation)["user_id"], me);
    // 2. The chain layout while the chain lasted; the spin's points.
    ASSERT_TRUE(pointsToFriend);
    EXPECT_EQ((*pointsToFriend)["zelvo"], 5);
    EXPECT_EQ(linesWith(trace, "in chain popup: spin 5, gift 4").size(), 2u);
    // 3. The client resumed the chain when the friend came back.
    ASSERT_TRUE(resumeToFriend);
    EXPECT_EQ((*resumeToFriend)["user_id"], me);
    const auto resumes = sentBy(server, clientSessions, "resume_chain");
    ASSERT_EQ(resumes.size(), 1u);
    EXPECT_EQ(resumes[0]["user_id"], friendId) << "addressed to the friend";
    // 4. "close_chain" relayed to the friend; the layout followed the chain: chain layout at the
    // first request, normal at the cancel, chain at the second request and normal at the refusal.
    EXPECT_TRUE(closeToFriend);
    std::vector<std::string> layouts;
    for (const auto& line : linesWith(trace, "friends panel: ")) {
        if (line.find("layout") != std::string::npos) layouts.push_back(line.substr(line.find("friends panel: ")));
    }
    EXPECT_EQ(layouts, (std::vector<std::string>{"friends panel: chain layout", "friends panel: normal layout",
                                                 "friends panel: chain layout", "friends panel: normal layout"}));
    // 5. The refusal reached the client.
    EXPECT_EQ(linesWith(trace, "chain row: empty").size(), 2u);

    // The pictures: the countdown changes while the request waits and while the friend is away;
    // the chain row's block is drawn in the chain layout and gone at the end.
    EXPECT_GT(changedPixels(waiting, waitingLater, kCountdown), 0) << "the waiting countdown counts";
    EXPECT_GT(changedPixels(away, awayLater, kCountdown), 0) << "the away countdown counts";
    EXPECT_GT(changedPixels(online, playing, kPanel), 1000) << "the chain layout";
    for (const auto& f : {popup, inChain, resumed, closed, refused}) EXPECT_TRUE(readPng(f)) << f;
}

}  // namespace
