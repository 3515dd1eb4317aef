// The built client, headless, against the stand-in server: a guest with three friends. The first,
// a guest played by the test on the live channel, sends the notice of his big win of 150 silver,
// which the stand-in relays to the client; the stand-in itself sends the other two friends' news
// (a bonus-wheel win of 3 and 5, a new chakra). On the friends tab each friend's row shows its
// bubble; while MORE shows, a further big win gives no bubble. Then the client's own spin, forced
// to win 150 silver and the wheel's 3 and 5, sends its notices, which reach the first friend.
//
// Each step of the client's script waits for the trace line of the state it needs. The pictures
// stay in the build folder (tests/e2e/row-notices-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "GatedRun.h"
#include "LivePeer.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// The panel stands at (800, 175) with its FRIENDS tab at its top-left corner and MORE beside it;
// its window's rows start at (855, 255), 52 apart, and their bubbles stand 10 px above them.
constexpr int kFriendsTabX = 854, kMoreTabX = 962, kTabY = 202;
constexpr int kSpinX = 880, kSpinY = 650;
constexpr Area kRows{840, 240, 260, 170};
// The stand-in's bubble backgrounds, in the order they are handed out.
constexpr std::uint32_t kBlue = 0x5F8FE0, kRed = 0xE87A6A, kYellow = 0xF0D060;


// The next event of that name the peer heard from the player `from`.
std::optional<Json> receiveFrom(LivePeer& peer, const std::string& name, int from) {
    for (int i = 0; i < 5; ++i) {
        auto got = peer.receive(name, std::chrono::seconds(30));
        if (!got) return std::nullopt;
        if ((*got)["user_id"] == from) return got;
    }
    return std::nullopt;
}

TEST(RowNoticesE2e, FriendsSpinNoticesShowAsBubblesOverTheirRowsOnTheFriendsTab) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    // Past the tutorial: no hint stands over the panel.
    const int me = server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
    std::vector<int> friends;
    for (int i = 0; i < 3; ++i)
        friends.push_back(server.control("POST", "game/record", Json{{"device_id", freshDeviceId()}, {"fields", Json::object()}})["id"]);
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", friends}});
    // The client's own spin: 150 silver won and the bonus wheel's 3 and 5.
    server.control("POST", "game/vadar",
                   Json{{"answer", {{"totalWinningSilver", 150}, {"zelvoReal", {{"firstReal", 3}, {"secondReal", 5}}}}},
                        {"user_id", me},
                        {"times", 1}});
    LivePeer silver(server, friends[0], {"big_win", "zelvo_reel_win"});
    const auto emit = [&server](const std::string& name, const Json& payload) {
        server.control("POST", "live/emit", Json{{"name", name}, {"args", Json::array({payload})}});
    };
    const std::string silverId = std::to_string(friends[0]), wheelId = std::to_string(friends[1]),
                      chakraId = std::to_string(friends[2]);

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "row-notices-settings.json", device);
    const fs::path trace = dir / "row-notices-trace.txt";
    const fs::path bubbles = dir / "row-notices-bubbles.png", more = dir / "row-notices-more.png";
    for (const auto& f : {trace, bubbles, more}) fs::remove(f);

    std::optional<Json> bigWin, reelWin;
    const std::vector<Step> steps = {
        // The friends come online once the client is on the game screen with its friends.
        Step("complete: tutorial_step_2", "",
             [&] {
                 EXPECT_TRUE(waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(60)));
                 ASSERT_TRUE(silver.connect()) << "the friend's live client";
             }),
        Step("friends panel: friends online " + silverId, "frames 24\n" + tap(kFriendsTabX, kTabY)),
        // On the friends tab, each friend's spin notice in turn.
        Step("friends panel: tab freand", "",
             [&] {
                 silver.send("big_win", {{"silver", 150}});
                 ASSERT_TRUE(waitForTrace(trace, "player row: shows silver notice " + silverId, std::chrono::seconds(30)));
                 emit("zelvo_reel_win", {{"user_id", friends[1]}, {"zelvo", {{"firstReal", 3}, {"secondReal", 5}}}});
                 ASSERT_TRUE(waitForTrace(trace, "player row: shows reel notice " + wheelId, std::chrono::seconds(30)));
                 emit("chakra_open", {{"user_id", friends[2]}, {"chakra_id", 3}});
             },
             {}, 2),
        // The three bubbles (the chakra's picture given time to come), then MORE.
        Step("player row: shows chakra notice " + chakraId + " 3", "wait 400\n" + shot(bubbles) + tap(kMoreTabX, kTabY)),
        // (The welcome chain showed MORE once before.)
        Step("friends panel: tab stranger", "", [&] { silver.send("big_win", {{"silver", 150}}); }, {}, 2),
        // No bubble while MORE shows; the client's own spin.
        Step("player row: skips silver notice " + silverId + " 150", shot(more) + tap(kSpinX, kSpinY)),
        Step("player row: skips silver notice " + silverId + " 150", "wait 500\n",
             [&] {
                 server.waitForRequests("/vadar", 1, {}, std::chrono::milliseconds(60000));
                 bigWin = receiveFrom(silver, "big_win", me);
                 reelWin = receiveFrom(silver, "zelvo_reel_win", me);
             }),
    };
    runSteps(dir, "row-notices", settings, trace, steps, [&] { silver.serve(100); });

    EXPECT_EQ(linesWith(trace, "player row: shows silver notice " + silverId + " 150").size(), 1u);
    EXPECT_EQ(linesWith(trace, "player row: shows reel notice " + wheelId + " 8").size(), 1u) << "3 and 5";
    EXPECT_EQ(linesWith(trace, "player row: shows chakra notice " + chakraId + " 3").size(), 1u);
    EXPECT_EQ(linesWith(trace, "player row: skips silver notice " + silverId + " 150").size(), 1u)
        << "the big win while MORE showed";

    // The bubbles in the turn's colours over the rows, gone with the friends tab.
    const auto withBubbles = readPng(bubbles);
    const auto onMore = readPng(more);
    ASSERT_TRUE(withBubbles && onMore);
    for (const std::uint32_t colour : {kBlue, kRed, kYellow})
        EXPECT_GT(pixelsNear(*withBubbles, kRows, colour, 12), pixelsNear(*onMore, kRows, colour, 12) + 2000)
            << std::hex << colour;

    // The client's spin notices reached the friends with the client's id.
    ASSERT_TRUE(bigWin) << "the stand-in relayed the client's big win";
    EXPECT_EQ((*bigWin)["silver"], 150);
    ASSERT_TRUE(reelWin) << "the stand-in relayed the client's wheel win";
    EXPECT_EQ((*reelWin)["zelvo"]["firstReal"], 3);
    EXPECT_EQ((*reelWin)["zelvo"]["secondReal"], 5);
}

}  // namespace
