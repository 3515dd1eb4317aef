// The built client, headless, against the stand-in server, when a guest's silver runs out. A spin
// whose answer leaves the silver at 0 (forced through the server's control API) either brings the
// server's balancing bonus of free spins, whose window opens and, once it closes, lets the free
// spins play; or, without a bonus, leaves the player with nothing to spin with, and every press
// opens the out-of-coins window instead of a spin. Neither ends with the spin buttons locked.
//
// Which windows opened and closed is read from the client's debug trace; the pictures are kept in
// the build folder (tests/e2e/silver-out-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// The spin buttons on the 1100 x 724 stage (see the footer test), their colours, and where the
// free-spins cloud stands over the drums.
constexpr Area kBlueButton{150, 615, 125, 80};
constexpr Area kRedButton{825, 615, 125, 80};
constexpr std::uint32_t kBlue = 0x2F6FD0;
constexpr std::uint32_t kRed = 0xD03A2F;
constexpr Area kCloud{223, 0, 654, 160};
constexpr std::uint32_t kCloudColour = 0xF0E0FF;

// A window that wins no line.
const Json kLosingWindow = {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}}};

struct ClientRunResult {
    fs::path trace;
    std::vector<platform::canvas::BitmapData> shots;
    Json player;  // the server's record of the guest after the run
};

// Starts the client as a fresh guest; after start-up it presses the red button, and then gives the
// right arrow key `morePresses` times, `framesApart` frames apart. A picture is taken after each.
ClientRunResult play(const std::string& name, int morePresses, int framesApart) {
    DevServer& server = DevServer::shared();
    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / (name + "-settings.json"), freshDeviceId());
    ClientRunResult run{dir / (name + "-trace.txt"), {}, {}};
    std::vector<fs::path> names;
    for (int i = 0; i <= morePresses; ++i) names.push_back(dir / (name + "-" + std::to_string(i) + ".png"));
    for (const auto& n : names) fs::remove(n);
    // On the real clock and counted in frames, as the footer test: start-up within the first 720
    // frames, and a spin with its end well within 480 frames (ten seconds); a refused press shows
    // its answer at once.
    const fs::path script = dir / (name + "-steps.txt");
    {
        std::ofstream steps(script);
        steps << "frames 720\ndown 880 650\nup 880 650\nframes 480\nshot " << names[0].string() << "\n";
        for (int i = 1; i <= morePresses; ++i)
            steps << "key 39\nframes " << framesApart << "\nshot " << names[i].string() << "\n";
    }
    EXPECT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string()}, run.trace), 0);
    for (const auto& n : names) {
        auto shot = readPng(n);
        EXPECT_TRUE(shot) << "no picture at " << n;
        if (shot) run.shots.push_back(std::move(*shot));
    }
    // The server was reset before the run: the guest is its only player.
    const Json players = server.control("GET", "game/players")["players"];
    EXPECT_EQ(players.size(), 1u);
    if (!players.empty()) run.player = players[0];
    return run;
}

// Both spin buttons stand up, in their own colours (neither chosen nor disabled grey).
void expectButtonsUp(const platform::canvas::BitmapData& shot) {
    const double area = kBlueButton.width * kBlueButton.height;
    EXPECT_GT(pixelsNear(shot, kBlueButton, kBlue, 70) / area, 0.2);
    EXPECT_GT(pixelsNear(shot, kRedButton, kRed, 70) / area, 0.2);
}

TEST(OutOfSilverE2e, TheBalancingBonusOpensAndClosesAndTheFreeSpinsThenPlay) {
    DevServer& server = DevServer::shared();
    server.reset();
    // The first spin leaves no silver: the server grants its balancing bonus of ten free spins.
    Json broke = kLosingWindow;
    broke["totalSilver"] = 0;
    server.control("POST", "game/vadar", Json{{"answer", broke}, {"times", 1}});
    server.control("POST", "game/vadar", Json{{"answer", kLosingWindow}, {"times", 2}});

    const ClientRunResult run = play("silver-out-bonus", 2, 480);
    ASSERT_EQ(run.shots.size(), 3u);

    const Json spins = server.requests("/vadar");
    ASSERT_EQ(spins.size(), 3u) << "the free spins did not play";
    EXPECT_EQ(run.player["silver"], 0);
    EXPECT_EQ(run.player["free_spins"], 8) << "two of the ten free spins were used";
    EXPECT_EQ(linesWith(run.trace, "popup opened: BalancingBonusController").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "popup closed: BalancingBonusController").size(), 1u);
    EXPECT_TRUE(linesWith(run.trace, "RunOutOfCoins").empty());

    for (std::size_t i = 0; i < run.shots.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        expectButtonsUp(run.shots[i]);
        // The free-spins cloud shows while free spins remain.
        EXPECT_GT(pixelsNear(run.shots[i], kCloud, kCloudColour, 20, 2), 500);
    }
}

TEST(OutOfSilverE2e, WithoutSilverOrFreeSpinsEveryPressOpensTheOutOfCoinsWindow) {
    DevServer& server = DevServer::shared();
    server.reset();
    Json broke = kLosingWindow;
    broke["totalSilver"] = 0;
    broke["freeSpins"] = 0;
    broke["balance_bonus"] = 0;
    server.control("POST", "game/vadar", Json{{"answer", broke}, {"times", 1}});

    const ClientRunResult run = play("silver-out-coins", 2, 48);
    ASSERT_EQ(run.shots.size(), 3u);

    EXPECT_EQ(server.requests("/vadar").size(), 1u) << "a spin without silver or free spins went out";
    EXPECT_EQ(run.player["silver"], 0);
    EXPECT_EQ(run.player["free_spins"], 0);
    EXPECT_EQ(linesWith(run.trace, "popup opened: RunOutOfCoinsController").size(), 2u);
    EXPECT_EQ(linesWith(run.trace, "popup closed: RunOutOfCoinsController").size(), 2u);
    for (std::size_t i = 0; i < run.shots.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        expectButtonsUp(run.shots[i]);
        EXPECT_LT(pixelsNear(run.shots[i], kCloud, kCloudColour, 20, 2), 50) << "no free spins, no cloud";
    }
}

}  // namespace
