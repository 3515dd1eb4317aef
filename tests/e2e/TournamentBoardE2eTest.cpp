// The built client, headless, against the stand-in server's tournament ranking: a guest joins a
// round in which three scripted participants hold 500, 300 and 200 points. After the round start
// overlay the tournament head shows both jackpots and the round's time counting down, and the
// leaderboard the three medal rows and his own highlighted fourth row. A spin that wins 3 points
// changes nothing until the reels stop, then his row counts up; a participant's new points
// reorder the top three and the list is built again; a jackpot change shows on the head at once.
//
// The client's state is read from its debug trace (the leaderboard writes every build and every
// step of a count-up, the head every jackpot it shows); the script holds on files the test makes
// when the trace shows the state a step needs, so nothing depends on the machine's speed. The
// pictures stay in the build folder (tests/e2e/tournament-board-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr int kTournament = 7;
// The head stands at x 309 on the 1100-wide stage; its round time box at (192, 87), 90 x 26.
constexpr Area kHeadTime{501, 87, 90, 26};
constexpr Area kHead{309, 0, 470, 118};
constexpr std::uint32_t kTournamentBackground = 0x1F5F80;

bool waitForLine(const fs::path& trace, const std::string& part, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        if (!linesWith(trace, part).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int waitClient(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The index of the first trace line with `part`, or -1.
long lineOf(const std::vector<std::string>& lines, const std::string& part, long from = 0) {
    for (long i = from; i < long(lines.size()); ++i)
        if (lines[std::size_t(i)].find(part) != std::string::npos) return i;
    return -1;
}

std::vector<std::string> traceLines(const fs::path& trace) { return linesWith(trace, ""); }

long differing(const platform::canvas::BitmapData& a, const platform::canvas::BitmapData& b, const Area& area) {
    long n = 0;
    for (int y = area.y; y < area.y + area.height && y < a.height() && y < b.height(); ++y)
        for (int x = area.x; x < area.x + area.width && x < a.width() && x < b.width(); ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
}

TEST(TournamentBoardE2e, TheHeadAndTheLeaderboardFollowTheRound) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "game/tournaments",
                   {{"id", kTournament},
                    {"title", "Spring cup"},
                    {"round_time", 120},
                    {"silver_jackpot", 12000},
                    {"zelvo_jackpot", 640},
                    {"package", {{"price", 250}}}});
    server.control("POST", "game/tournament-participant", {{"tournament_id", kTournament}, {"username", "Ann"}, {"points", 500}});
    server.control("POST", "game/tournament-participant", {{"tournament_id", kTournament}, {"username", "Bob"}, {"points", 300}});
    const int cid =
        server.control("POST", "game/tournament-participant", {{"tournament_id", kTournament}, {"username", "Cid"}, {"points", 200}})["user_id"];
    const std::string device = freshDeviceId();
    const int me = server.control("POST", "game/tournament-round",
                                  {{"tournament_id", kTournament}, {"device_id", device}, {"time_left", 120}})["user_id"];
    const std::string guest = "Guest " + std::to_string(me);

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "tournament-board-settings.json", device);
    const fs::path trace = dir / "tournament-board-trace.txt";
    const fs::path script = dir / "tournament-board-steps.txt";
    const fs::path board = dir / "tournament-board-skin.png";
    const fs::path later = dir / "tournament-board-later.png";
    const fs::path counting = dir / "tournament-board-count-up.png";
    const fs::path reordered = dir / "tournament-board-reordered.png";
    const std::vector<fs::path> gates = {dir / "tournament-board-go-1", dir / "tournament-board-go-2", dir / "tournament-board-go-3",
                                         dir / "tournament-board-go-4"};
    for (const auto& f : {trace, board, later, counting, reordered}) fs::remove(f);
    for (const auto& f : gates) fs::remove(f);
    {
        std::ofstream steps(script);
        steps << "await " << gates[0].string() << "\nwait 300\nshot " << board.string() << "\nwait 2100\nshot " << later.string()
              << "\n";
        steps << "await " << gates[1].string() << "\ndown 880 650\nup 880 650\n";
        // The number of a step is set faded out and fades in over 10 frames.
        steps << "await " << gates[2].string() << "\nframes 9\nshot " << counting.string() << "\n";
        steps << "await " << gates[3].string() << "\nwait 300\nshot " << reordered.string() << "\nwait 500\n";
    }
    const pid_t client = spawnClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace);
    ASSERT_GT(client, 0);
    auto open = [&](std::size_t gate) { std::ofstream(gates[gate]) << "go"; };
    // Whatever happens below, every gate opens, so that the client runs its script to the end.
    struct OpenAll {
        std::function<void()> run;
        ~OpenAll() { run(); }
    } openAll{[&] {
        for (std::size_t i = 0; i < gates.size(); ++i)
            if (!fs::exists(gates[i])) open(i);
    }};

    const std::string firstRows = "leaderboard: rows 1 Ann 500, 2 Bob 300, 3 Cid 200, 4* " + guest + " 0";
    EXPECT_TRUE(waitForLine(trace, "round loader: hidden", std::chrono::seconds(120))) << "the overlay went";
    EXPECT_TRUE(waitForLine(trace, firstRows, std::chrono::seconds(5))) << "the first leaderboard";
    open(0);

    // A spin that wins 3 points: the server counts them for the round, the notice comes back.
    server.control("POST", "game/vadar",
                   {{"answer",
                     {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}},
                      {"totalWinningZelvo", 3}, {"zelvoReal", nullptr}}},
                    {"times", 1}});
    EXPECT_TRUE(waitForFile(later, std::chrono::seconds(30))) << "the pictures of the head";
    open(1);
    EXPECT_TRUE(waitForLine(trace, "leaderboard: counting from 0 to 3", std::chrono::seconds(60))) << "the count-up";
    // The picture halfway through the count.
    EXPECT_TRUE(waitForLine(trace, "leaderboard: own points 1", std::chrono::seconds(30)));
    open(2);
    EXPECT_TRUE(waitForLine(trace, "leaderboard: own points 3", std::chrono::seconds(30)));

    // Cid's new points put him first: one new top three, the list built again.
    server.control("POST", "game/tournament-score", {{"tournament_id", kTournament}, {"user_id", cid}, {"points", 400}});
    const std::string reorderedRows = "leaderboard: rows 1 Cid 600, 2 Ann 500, 3 Bob 300, 4* " + guest + " 3";
    EXPECT_TRUE(waitForLine(trace, reorderedRows, std::chrono::seconds(30))) << "the rebuilt list";
    server.control("POST", "game/tournament-jackpot", {{"tournament_id", kTournament}, {"silver_jackpot", 950}});
    EXPECT_TRUE(waitForLine(trace, "tournament head: silver jackpot 950", std::chrono::seconds(30))) << "the head's jackpot";
    open(3);
    openAll.run = [] {};
    ASSERT_EQ(waitClient(client), 0);

    // The order of the client's steps: held during the spin, counted after it, one by one.
    const auto lines = traceLines(trace);
    const long held = lineOf(lines, "leaderboard: gain of 3 held for the reels");
    const long count = lineOf(lines, "leaderboard: counting from 0 to 3");
    ASSERT_GE(held, 0) << "the gain came while the reels turned";
    EXPECT_GT(count, held);
    long step = count;
    for (int points = 0; points <= 3; ++points) {
        step = lineOf(lines, "leaderboard: own points " + std::to_string(points), step);
        EXPECT_GE(step, 0) << points;
    }
    const long nextRows = lineOf(lines, "leaderboard: rows", held);
    ASSERT_GE(nextRows, 0);
    EXPECT_NE(lines[std::size_t(nextRows)].find(reorderedRows), std::string::npos)
        << "no rebuild for the spin, which moved no place: " << lines[std::size_t(nextRows)];
    const Json tops = server.control("GET", "game/tournament-sent")["sent"];
    int topEvents = 0;
    for (const auto& e : tops) topEvents += e["name"] == "change_top_3_tournament" && e["clients"].get<int>() >= 1;
    EXPECT_GE(topEvents, 1) << "the reordered top three reached the client";
    const Json spins = server.requests("/vadar");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(param(spins[0], "tournament_id"), std::to_string(kTournament));

    // The pictures: the head over the tournament background, its time counting down.
    const auto boardShot = readPng(board);
    const auto laterShot = readPng(later);
    ASSERT_TRUE(boardShot && laterShot && readPng(counting) && readPng(reordered));
    EXPECT_LT(double(pixelsNear(*boardShot, kHead, kTournamentBackground, 20, 2)) / (kHead.width * kHead.height / 4.0), 0.5)
        << "the head covers the background";
    EXPECT_GT(differing(*boardShot, *laterShot, kHeadTime), 20) << "the round's time counts down";
    for (const auto& f : gates) fs::remove(f);
}

}  // namespace
