// The built client, headless, against the stand-in server's score boards, tried as a new
// social-network player would: the leaderboard opens from the top panel's button on its daily
// tab, whose board ranks him 150th behind a crowd; scrolling loads the next pages until the
// pinned own row gives way to his row in the list; WEEKLY (where he is 2nd) and back keeps the
// rows; FRIENDS shows his two friends and then his invitable friends, and inviting one removes
// its row; ACHIEVEMENTS shows his opened chakras, and a tap opens one's info popup.
//
// Each step of the script waits for the trace line of the state it needs (so nothing depends on
// the machine's speed). The pictures stay in the build folder (tests/e2e/scores-*.png) for a
// person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr const char* kToken = "stand-in-social-token";
// The popup stands at (103, 5): the tabs at (127, 80), 143 px each from x 69; the boards at
// (291, 190), 670 by 480; the achievements at (198, 180).
constexpr int kTabY = 102;
constexpr int kDailyX = 267, kWeeklyX = 410, kFriendsX = 696, kAchievementsX = 839;
constexpr int kScoresButtonX = 251, kScoresButtonY = 35;
// The INVITE button of the fourth row (the first invite row after two friends and the player).
constexpr int kInviteX = 291 + 380 + 45, kInviteY = 190 + 3 * 80 + 42 + 14;
constexpr int kFirstChakraX = 198 + 60, kFirstChakraY = 180 + 40 + 60;
constexpr Area kBoard{291, 165, 670, 505};

std::string tap(int x, int y) {
    return "down " + std::to_string(x) + " " + std::to_string(y) + "\nup " + std::to_string(x) + " " + std::to_string(y) +
           "\n";
}

// A drag of the board's list upwards by 360 px, a frame a step, above the pinned own row.
std::string dragUp() {
    return "down 620 580\nmove 620 490\nmove 620 400\nmove 620 310\nmove 620 220\nup 620 220\nwait 250\n";
}

// A step of the script: it runs once the trace has shown `trace` `count` times.
struct Step {
    std::string trace;
    std::size_t count;
    std::string script;
};

TEST(ScoreBoardE2e, TheLeaderboardsPagesTabsInvitesAndChakrasAsANewPlayerSeesThem) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    const int me = server.control("POST", "game/device-account", Json{{"device_id", device}, {"fb_token", kToken}})["id"];
    // 1200 points open five chakras; the day's board ranks him last, 150th; the week's 2nd.
    server.control("POST", "game/points", Json{{"user_id", me}, {"zelvo", 1200}});
    server.control("POST", "game/scores-crowd", Json{{"count", 104}});
    server.control("POST", "game/scores-points", Json{{"user_id", me}, {"day", 0}, {"week", 7900}});
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001, 5002}}});

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(
        server, dir / "scores-settings.json", device,
        Json{{"social",
              {{"supported", true}, {"session", {{"token", kToken}}}, {"gameRequest", {{"outcome", "finished"}}}}}});
    const fs::path trace = dir / "scores-trace.txt";
    const fs::path daily = dir / "scores-daily.png", own = dir / "scores-daily-own-row.png",
                   back = dir / "scores-daily-back.png", friends = dir / "scores-friends.png",
                   invited = dir / "scores-friends-invited.png", achievements = dir / "scores-achievements.png";
    for (const auto& f : {trace, daily, own, back, friends, invited, achievements}) fs::remove(f);

    std::string drags;
    for (int i = 0; i < 45; ++i) drags += dragUp();
    const std::vector<Step> steps = {
        {"tutorial: hint 0 shown", 1, tap(kScoresButtonX, kScoresButtonY)},
        {"scores board: SCORES_DAILY page 1/8", 1, "frames 24\nshot " + daily.string() + "\n" + drags},
        {"scores board: own row in view in the list", 1, "frames 12\nshot " + own.string() + "\n" + tap(kWeeklyX, kTabY)},
        {"scores board: SCORES_WEEKLY page 1/", 1, "frames 12\n" + tap(kDailyX, kTabY)},
        {"scores board: tab Daily", 2, "frames 12\nshot " + back.string() + "\n" + tap(kFriendsX, kTabY)},
        {"scores board: invitable friends", 1, "frames 24\nshot " + friends.string() + "\n" + tap(kInviteX, kInviteY)},
        {"scores board: invite row gone", 1, "frames 12\nshot " + invited.string() + "\n" + tap(kAchievementsX, kTabY)},
        {"scores board: tab Acheivements", 1, "frames 24\n" + tap(kFirstChakraX, kFirstChakraY)},
        {"scores board: chakra info", 1, "frames 24\nshot " + achievements.string() + "\n"},
    };
    const fs::path script = dir / "scores-steps.txt";
    std::vector<fs::path> gates;
    {
        std::ofstream out(script);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            gates.push_back(dir / ("scores-gate-" + std::to_string(i)));
            fs::remove(gates.back());
            out << "await " << gates.back().string() << "\n" << steps[i].script;
        }
    }
    const pid_t client = spawnClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace);
    ASSERT_GT(client, 0);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool seen = false;
        while (!seen && std::chrono::steady_clock::now() < end) {
            seen = linesWith(trace, steps[i].trace).size() >= steps[i].count;
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_TRUE(seen) << "the trace never showed \"" << steps[i].trace << "\" " << steps[i].count << " times";
        std::ofstream(gates[i]) << "go";
    }
    EXPECT_EQ(waitClient(client), 0);

    // The day's board: eight pages, one request each, the own row pinned with place 150 until his
    // row came into view.
    EXPECT_EQ(server.requests("/scores/get-scores-day").size(), 8u);
    EXPECT_EQ(linesWith(trace, "scores board: SCORES_DAILY page 8/8, rows 150, place 150").size(), 1u);
    {
        const auto lines = linesWith(trace, "scores board: ");
        const auto at = [&](const std::string& text) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].find(text) != std::string::npos) return long(i);
            return -1L;
        };
        // (Showing the last page may bring it into view at once: its own line follows.)
        const long lastPage = at("SCORES_DAILY page 7/8"), inView = at("own row in view in the list"),
                   weekly = at("tab Weekly");
        EXPECT_LT(at("own row pinned"), 0) << "pinned from the first answer on (the start state)";
        EXPECT_GT(inView, lastPage) << "his row is in view only once the last page came";
        EXPECT_LT(inView, weekly) << "and before WEEKLY";
    }
    // The week's board once; back on DAILY nothing is asked again.
    EXPECT_EQ(server.requests("/scores/get-scores-weekly").size(), 1u);
    EXPECT_EQ(linesWith(trace, "scores board: SCORES_WEEKLY page 1/").size(), 1u);
    EXPECT_EQ(linesWith(trace, ", place 2").size(), 1u) << "2nd on the week's board";
    // Friends: three rows, then the invitable friends; the invited one's row goes.
    EXPECT_EQ(server.requests("/scores/get-friends-scores").size(), 1u);
    EXPECT_EQ(linesWith(trace, "scores board: SCORES_FRIENDS page 1/1, rows 3, place 3").size(), 1u);
    EXPECT_EQ(linesWith(trace, "scores board: invitable friends 20, rows 23").size(), 1u);
    EXPECT_EQ(linesWith(trace, "scores board: invite row gone, rows 22").size(), 1u);
    EXPECT_EQ(linesWith(trace, "app event scores_popup invitefriend").size(), 1u);
    // The achievements: his five opened chakras; the tapped one's info popup.
    EXPECT_EQ(linesWith(trace, "scores board: chakras shown 5").size(), 1u);
    EXPECT_EQ(linesWith(trace, "scores board: chakra info 1").size(), 1u);
    for (const char* action : {"daily", "weekly", "friends", "achievements"})
        EXPECT_FALSE(linesWith(trace, std::string("app event scores_popup ") + action).empty()) << action;

    for (const auto& shot : {daily, own, back, friends, invited, achievements}) {
        const auto picture = readPng(shot);
        ASSERT_TRUE(picture) << "no picture at " << shot;
        EXPECT_EQ(picture->width(), 1100);
    }
    // The board is drawn: the rows' text and pictures are more than one colour.
    const auto shown = readPng(daily);
    ASSERT_TRUE(shown);
    EXPECT_LT(pixelsNear(*shown, kBoard, shown->getPixel32(kBoard.x + 5, kBoard.y + 5), 4, 3),
              long(kBoard.width / 3) * long(kBoard.height / 3) * 9 / 10);
}

}  // namespace
