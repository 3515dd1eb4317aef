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

#include "GatedRun.h"
#include "LivePeer.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// The panel stands at (800, 175), its FRIENDS tab at its top-left corner. Its first row (the friend's, the only one online) is the window's
// top one, from (855, 255), 52 high; the player popup opens 5 px up and left of the row, with PLAY
// IN ZELVO CHAIN 78 px below its top. The chain row's block stands at (855, 175); the in-chain
// popup opens 35 px left of and 7 px above it, with CANCEL CHAIN 192 px below its top and its
// close button in its top-right corner.
constexpr int kFriendsTabX = 854, kTabY = 202;
constexpr int kRowX = 940, kRowY = 280;
constexpr int kPlayX = 957, kPlayY = 345;
constexpr int kBlockX = 875, kBlockY = 200;
constexpr int kCancelX = 927, kCancelY = 377;
constexpr int kInChainCloseX = 1014, kInChainCloseY = 185;
// The chain-ended summary opens at the chain row's top-left corner (855, 175), its OK button
// 276 px below its top, centred on its 216 px.
constexpr int kSummaryOkX = 962, kSummaryOkY = 468;
// The red spin button.
constexpr int kSpinX = 880, kSpinY = 650;
// The countdown under the hourglass, left of the waiting blocks.
constexpr Area kCountdown{812, 205, 36, 16};
constexpr Area kPanel{800, 175, 300, 365};

std::string shot(const fs::path& file) { return "frames 12\nshot " + file.string() + "\n"; }

// The live sessions of the player, while he is connected.
std::set<std::string> sessionsOf(DevServer& server, int userId) {
    std::set<std::string> sids;
    const Json live = server.control("GET", "game/live");
    for (const auto& client : live["clients"])
        if (client["user_id"] == userId) sids.insert(client["sid"].get<std::string>());
    return sids;
}

// The payloads of the live events of that name the sessions sent, oldest first.
std::vector<Json> sentBy(DevServer& server, const std::set<std::string>& sids, const std::string& name) {
    std::vector<Json> out;
    const Json events = server.control("GET", "live/events?name=" + name);
    for (const auto& e : events) {
        if (!sids.count(e["sid"].get<std::string>())) continue;
        const auto& args = e["args"];
        if (!args.is_array() || args.empty()) continue;
        out.push_back(args[0].is_string() ? Json::parse(args[0].get<std::string>()) : args[0]);
    }
    return out;
}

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
                   Json{{"answer", {{"fistLine", {1, 2, 3, 0, 4}}, {"secondLine", {5, 1, 6, 7, 8}},
                                    {"thirdLine", {8, 9, 2, 3, 4}}, {"chainZelvo", 5}}},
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
    const auto differs = [](const fs::path& a, const fs::path& b, const Area& area) {
        const auto first = readPng(a);
        const auto second = readPng(b);
        if (!first || !second) return -1L;
        long changed = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                changed += first->getPixel32(x, y) != second->getPixel32(x, y);
        return changed;
    };
    EXPECT_GT(differs(waiting, waitingLater, kCountdown), 0) << "the waiting countdown counts";
    EXPECT_GT(differs(away, awayLater, kCountdown), 0) << "the away countdown counts";
    EXPECT_GT(differs(online, playing, kPanel), 1000) << "the chain layout";
    for (const auto& f : {popup, inChain, resumed, closed, refused}) EXPECT_TRUE(readPng(f)) << f;
}

}  // namespace
