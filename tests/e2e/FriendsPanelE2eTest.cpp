// The built client, headless, against the stand-in server's friends and strangers, as a
// social-network player sees the panel beside the slot machine: his 33 friends (five online, one
// in a chain, one at a tournament's third place) with his 27 invitable friends, the down arrow
// moving four rows, the later pages of the storage and one more page of invitable friends asked
// at the end of the list, which finishes it; MORE with the online strangers, whose second page is
// asked at the end; a stranger gone offline losing his row; a guest friend coming online and
// going again; and the tournament look of tabs, arrows and rows while a round runs.
//
// Each step of the script waits for the trace line of the state it needs (so nothing depends on
// the machine's speed). The pictures stay in the build folder (tests/e2e/friends-panel-*.png) for
// a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "GatedRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr const char* kToken = "friends-panel-social-token";
// The panel stands at (800, 175): the tabs at y 180 (FRIENDS from x 800, MORE from 908, 108 by
// 44), the window from y 255, 260 high, the down arrow right under it at (865, 515).
constexpr int kFriendsTabX = 854, kMoreTabX = 962, kTabY = 202;
constexpr int kArrowX = 895, kDownY = 524, kUpY = 244;
// The close button of the first tutorial hint.
constexpr int kHintCloseX = 745, kHintCloseY = 376;
constexpr Area kPanel{800, 175, 300, 365};
constexpr Area kTabs{800, 180, 216, 44};
constexpr std::uint32_t kOnlineGreen = 0x30A040;
constexpr std::uint32_t kTournamentTabs = 0x2A7FA0;

std::string taps(int x, int y, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += tap(x, y) + "wait 250\n";
    return out;
}

// A social-network player with `friends` on the game and `invitable` friends who do not play yet.
int socialPlayer(DevServer& server, const std::string& device, const std::vector<int>& friends, int invitable) {
    const Json entries =
        invitableFriends("panel-invite", invitable, [&](int i) { return server.url("/art/none-" + std::to_string(i) + ".png"); });
    server.control("POST", "graph/users",
                   Json{{"token", kToken}, {"user", {{"id", "300300"}, {"name", "Panel Player"}, {"invitable", entries}}}});
    const int me = server.control("POST", "game/device-account", Json{{"device_id", device}, {"fb_token", kToken}})["id"];
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", friends}});
    return me;
}

fs::path settingsFor(DevServer& server, const fs::path& dir, const std::string& name, const std::string& device) {
    return writeSettings(server, dir / ("friends-panel-" + name + "-settings.json"), device,
                         Json{{"social", {{"supported", true}, {"session", {{"token", kToken}}}}}});
}

TEST(FriendsPanelE2e, FriendsPagesInvitableFriendsStrangersAndPresence) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    // The guest friend whose presence the test moves later.
    const int guest = server.control("POST", "game/record", Json{{"device_id", freshDeviceId()}, {"fields", Json::object()}})["id"];
    std::vector<int> friends;
    for (int id = 5001; id <= 5032; ++id) friends.push_back(id);
    friends.push_back(guest);
    socialPlayer(server, device, friends, 27);
    for (int id = 5001; id <= 5005; ++id) server.control("POST", "game/presence", Json{{"user_id", id}, {"is_online", true}});
    server.control("POST", "game/presence", Json{{"user_id", 5002}, {"in_chain", 1}});
    server.control("POST", "game/presence", Json{{"user_id", 5003}, {"tournament_place", 3}});
    // 25 strangers online: the last generated players and the score boards' crowd.
    server.control("POST", "game/scores-crowd", Json{{"count", 13}});
    for (int id = 5034; id <= 5045; ++id) server.control("POST", "game/presence", Json{{"user_id", id}, {"is_online", true}});
    for (int id = 6001; id <= 6013; ++id) server.control("POST", "game/presence", Json{{"user_id", id}, {"is_online", true}});

    const fs::path dir = outputDir();
    const fs::path settings = settingsFor(server, dir, "lists", device);
    const fs::path trace = dir / "friends-panel-lists-trace.txt";
    const fs::path friendsTab = dir / "friends-panel-friends.png", down = dir / "friends-panel-friends-down.png",
                   end = dir / "friends-panel-friends-end.png", strangers = dir / "friends-panel-strangers.png",
                   offline = dir / "friends-panel-stranger-offline.png", peerOn = dir / "friends-panel-peer-online.png",
                   peerOff = dir / "friends-panel-peer-offline.png";
    for (const auto& f : {trace, friendsTab, down, end, strangers, offline, peerOn, peerOff}) fs::remove(f);

    Json graphBefore;
    const auto presence = [&server](int id, bool online) {
        return [&server, id, online] { server.control("POST", "game/presence", Json{{"user_id", id}, {"is_online", online}}); };
    };
    const std::string guestOnline = "friends panel: friends online " + std::to_string(guest);
    const std::vector<Step> steps = {
        // The first tutorial hint is closed, so that nothing stands over the rows' left edge.
        Step("tutorial: hint 0 shown",
             "frames 24\n" + tap(kHintCloseX, kHintCloseY) + "frames 48\nshot " + friendsTab.string() + "\n" +
                 tap(kArrowX, kDownY),
             [&] {
            waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(30));
            waitForTrace(trace, "friends panel: strangers page 1", std::chrono::seconds(30));
        }),
        Step("friends panel: friends scrolled, step -4",
             "frames 30\nshot " + down.string() + "\n" + taps(kArrowX, kDownY, 18),
             [&] { graphBefore = server.control("GET", "graph/invitable-requests")["requests"]; }),
        Step("friends panel: friends social network answered 0, finished",
             "frames 30\nshot " + end.string() + "\n" + tap(kMoreTabX, kTabY)),
        Step("friends panel: tab stranger", "frames 30\nshot " + strangers.string() + "\n" + taps(kArrowX, kDownY, 6)),
        Step("friends panel: strangers page 2 answered, finished", "", presence(5034, false)),
        Step("friends panel: strangers offline 5034",
             "frames 30\nshot " + offline.string() + "\n" + tap(kFriendsTabX, kTabY) + taps(kArrowX, kUpY, 16)),
        Step("friends panel: tab freand", "", presence(guest, true), offline, 2),
        // Another friend going offline lays the list out again: the guest, online last, stands first.
        Step(guestOnline, "", presence(5005, false)),
        Step("friends panel: friends offline 5005", "frames 30\nshot " + peerOn.string() + "\n"),
        Step("friends panel: friends offline 5005", "", presence(guest, false), peerOn),
        Step("friends panel: friends offline " + std::to_string(guest), "frames 30\nshot " + peerOff.string() + "\n"),
    };
    runSteps(dir, "friends-panel-lists", settings, trace, steps);

    // The storage's pages came in turn, then the social network was asked once more, which
    // finished the list: the login's request and one after it.
    const std::vector<std::string> pages = {"friends panel: friends page 1, step 0, rows 21",
                                            "friends panel: friends page 2, step -16, rows 41",
                                            "friends panel: friends page 3, step -36, rows 61",
                                            "friends panel: friends asks the social network, step -56, rows 61",
                                            "friends panel: friends social network answered 0, finished"};
    for (const auto& line : pages) EXPECT_EQ(linesWith(trace, line).size(), 1u) << line;
    const Json graph = server.control("GET", "graph/invitable-requests")["requests"];
    ASSERT_EQ(graph.size(), 2u) << graph.dump();
    EXPECT_EQ(graphBefore.size(), 1u) << "the login's request alone before the end of the list";
    EXPECT_EQ(graph[0]["after"], "");
    EXPECT_EQ(graph[1]["limit"], "20");
    EXPECT_NE(graph[1]["after"], "") << "after the last page the login's request returned";

    // The strangers: the login's request, then page 2 at the end of the list.
    const Json asked = server.requests("/strangers");
    ASSERT_EQ(asked.size(), 2u) << asked.dump();
    EXPECT_EQ(param(asked[0], "page"), "");
    EXPECT_EQ(param(asked[1], "page"), "2");
    EXPECT_EQ(linesWith(trace, "friends panel: strangers page 1, step 0, rows 20").size(), 1u);
    EXPECT_EQ(linesWith(trace, "friends panel: strangers added 5").size(), 1u);
    EXPECT_EQ(linesWith(trace, "friends panel: strangers offline 5034, step -15, rows 24").size(), 1u)
        << "the stranger gone offline lost his row";

    // The pictures: the friends tab with its online dots; the guest's dot comes and goes.
    const auto shot = readPng(friendsTab);
    ASSERT_TRUE(shot);
    EXPECT_GT(pixelsNear(*shot, kPanel, kOnlineGreen, 24), 100) << "the online friends' dots";
    const auto on = readPng(peerOn);
    const auto off = readPng(peerOff);
    ASSERT_TRUE(on && off);
    EXPECT_GT(pixelsNear(*on, kPanel, kOnlineGreen, 24), pixelsNear(*off, kPanel, kOnlineGreen, 24) + 40)
        << "the guest's online dot went with him";
}

TEST(FriendsPanelE2e, ARoundDressesTabsArrowsAndRowsInTheTournamentLook) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    std::vector<int> friends;
    for (int id = 5001; id <= 5008; ++id) friends.push_back(id);
    const int me = socialPlayer(server, device, friends, 2);
    // A friend online keeps the friends tab shown at the start.
    server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}});
    server.control("POST", "game/tournaments",
                   {{"id", 7}, {"title", "Spring cup"}, {"round_time", 300}, {"package", {{"price", 250}}}});
    server.control("POST", "game/tournament-round", {{"tournament_id", 7}, {"user_id", me}, {"time_left", 300}});

    const fs::path dir = outputDir();
    const fs::path settings = settingsFor(server, dir, "round", device);
    const fs::path trace = dir / "friends-panel-round-trace.txt";
    const fs::path look = dir / "friends-panel-tournament.png";
    for (const auto& f : {trace, look}) fs::remove(f);
    runSteps(dir, "friends-panel-round", settings, trace,
             {Step("round loader: hidden", "frames 48\nshot " + look.string() + "\n" + tap(kArrowX, kDownY) + "wait 1000\n",
                   [&] { waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(30)); })});
    EXPECT_GE(linesWith(trace, "friends panel: tab freand").size(), 2u) << "the tab applied again with the new skin";
    EXPECT_EQ(linesWith(trace, "friends panel: friends scrolled, step -4").size(), 1u) << "the tournament arrow works";
    const auto shot = readPng(look);
    ASSERT_TRUE(shot);
    EXPECT_GT(pixelsNear(*shot, kTabs, kTournamentTabs, 30), 1000) << "the tabs in the tournament atlas's look";
}

}  // namespace
