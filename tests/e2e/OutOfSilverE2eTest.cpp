// The built client, headless, against the stand-in server: the windows a spin opens. A spin whose
// answer leaves the silver at 0 (forced through the server's control API) either brings the
// server's balancing bonus of free spins, whose window plays its ceremony and, once collected,
// lets the free spins play; or, without a bonus, leaves the player with nothing to spin with, and
// the next press opens the out-of-coins window, whose "Buy Coins" leads to the silver shop. A
// good-points amulet pushed over the live channel opens its award window at the end of the next
// spin. Nothing ends with the spin buttons locked.
//
// Which windows opened and closed is read from the client's debug trace; the pictures are kept in
// the build folder (tests/e2e/silver-out-*.png, award-*.png) for a person to look at, and only
// pictures of states that stand still are looked at.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <functional>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "support/GoodZelvoAward.h"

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

// On the 1100 x 724 stage: the balancing window's Collect (the window stands at (103, 5)), the
// out-of-coins window's "Buy Coins" (its window at (399, 199)) and the award window's OK (the same
// place as the out-of-coins window).
constexpr int kCollectX = 676, kCollectY = 620;
constexpr Area kCollect{556, 585, 240, 70};
constexpr Area kBuySpins{341, 585, 206, 70};
constexpr std::uint32_t kGold = 0xE0A830;
constexpr std::uint32_t kPurple = 0x7A40B0;
constexpr int kBuyCoinsX = 557, kBuyCoinsY = 370;
constexpr int kAwardOkX = 613, kAwardOkY = 491;
constexpr Area kMediumWindow{399, 199, 317, 342};
constexpr std::uint32_t kMediumBack = 0x5A3020;

std::string tap(int x, int y) { return "down " + std::to_string(x) + " " + std::to_string(y) + "\nup " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
const std::string kRedPress = tap(880, 650);

// Starts the client as a fresh guest; after start-up (720 frames) it runs each of the `actions`
// (script lines) and takes a picture after each. On the real clock and counted in frames, as the
// footer test: a spin with its end and a window's ceremony fit well within 480 frames (ten
// seconds). `whileRunning` runs once the client has started.
ClientRunResult play(const std::string& name, const std::vector<std::string>& actions,
                     const std::function<void()>& whileRunning = {}) {
    DevServer& server = DevServer::shared();
    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / (name + "-settings.json"), freshDeviceId());
    ClientRunResult run{dir / (name + "-trace.txt"), {}, {}};
    std::vector<fs::path> names;
    for (std::size_t i = 0; i < actions.size(); ++i) names.push_back(dir / (name + "-" + std::to_string(i) + ".png"));
    for (const auto& n : names) fs::remove(n);
    fs::remove(run.trace);
    const fs::path script = dir / (name + "-steps.txt");
    {
        std::ofstream steps(script);
        steps << "frames 720\n";
        for (std::size_t i = 0; i < actions.size(); ++i) steps << actions[i] << "shot " << names[i].string() << "\n";
    }
    const pid_t client = spawnClient({"--settings", settings.string(), "--headless", "--script", script.string()}, run.trace);
    EXPECT_GT(client, 0);
    if (client > 0 && whileRunning) whileRunning();
    int status = 0;
    EXPECT_EQ(client > 0 && waitpid(client, &status, 0) == client && WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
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

TEST(OutOfSilverE2e, TheBalancingBonusPlaysItsCeremonyIsCollectedAndTheFreeSpinsThenPlay) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    // The first spin leaves no silver: the server grants its balancing bonus of ten free spins.
    Json broke = kLosingWindow;
    broke["totalSilver"] = 0;
    server.control("POST", "game/vadar", Json{{"answer", broke}, {"times", 1}});
    server.control("POST", "game/vadar", Json{{"answer", kLosingWindow}, {"times", 2}});

    const ClientRunResult run = play("silver-out-bonus", {kRedPress + "frames 480\n", tap(kCollectX, kCollectY) + "frames 240\n",
                                                          "key 39\nframes 480\n", "key 39\nframes 480\n"});
    ASSERT_EQ(run.shots.size(), 4u);

    const Json spins = server.requests("/vadar");
    ASSERT_EQ(spins.size(), 3u) << "the free spins did not play";
    EXPECT_EQ(run.player["silver"], 0);
    EXPECT_EQ(run.player["free_spins"], 8) << "two of the ten free spins were used";
    EXPECT_EQ(linesWith(run.trace, "popup opened: BalancingBonusController").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "balancing bonus: waiting for Collect").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "popup closed: BalancingBonusController").size(), 1u);
    EXPECT_TRUE(linesWith(run.trace, "RunOutOfCoins").empty());

    // After its ceremony the window shows Collect and the button of the server's spins offer.
    const double button = kCollect.width * kCollect.height;
    EXPECT_GT(pixelsNear(run.shots[0], kCollect, kGold, 40) / button, 0.3) << "Collect";
    EXPECT_GT(pixelsNear(run.shots[0], kBuySpins, kPurple, 40) / button, 0.3) << "the buy-spins button";
    for (std::size_t i = 1; i < run.shots.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        expectButtonsUp(run.shots[i]);
        // The free-spins cloud shows while free spins remain.
        EXPECT_GT(pixelsNear(run.shots[i], kCloud, kCloudColour, 20, 2), 500);
    }
}

TEST(OutOfSilverE2e, WithoutSilverOrFreeSpinsThePressOpensTheOutOfCoinsWindowWhichLeadsToTheShop) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    Json broke = kLosingWindow;
    broke["totalSilver"] = 0;
    broke["freeSpins"] = 0;
    broke["balance_bonus"] = 0;
    server.control("POST", "game/vadar", Json{{"answer", broke}, {"times", 1}});

    const ClientRunResult run =
        play("silver-out-coins", {kRedPress + "frames 480\n", "key 39\nframes 96\n", tap(kBuyCoinsX, kBuyCoinsY) + "frames 96\n"});
    ASSERT_EQ(run.shots.size(), 3u);

    EXPECT_EQ(server.requests("/vadar").size(), 1u) << "a spin without silver or free spins went out";
    EXPECT_EQ(run.player["silver"], 0);
    EXPECT_EQ(run.player["free_spins"], 0);
    EXPECT_EQ(linesWith(run.trace, "popup opened: RunOutOfCoinsController").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "popup opened: SilverShopController").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "popup closed: RunOutOfCoinsController").size(), 1u);
    expectButtonsUp(run.shots[0]);
    // The social login button's white label stands in the cloud's area too (some 60 samples); a
    // cloud gives over 500.
    EXPECT_LT(pixelsNear(run.shots[0], kCloud, kCloudColour, 20, 2), 150) << "no free spins, no cloud";
    const double window = kMediumWindow.width * kMediumWindow.height / 4.0;
    EXPECT_GT(pixelsNear(run.shots[1], kMediumWindow, kMediumBack, 30, 2) / window, 0.3) << "the out-of-coins window";
    // The shop stays open over the screen (its window covers the red spin button).
    const double button = kRedButton.width * kRedButton.height;
    EXPECT_LT(pixelsNear(run.shots[2], kRedButton, kRed, 70) / button, 0.05) << "the silver shop";
}

TEST(OutOfSilverE2e, AnAwardPushedOverTheLiveChannelOpensAtTheEndOfTheNextSpin) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "live/reset");
    Json answer = kLosingWindow;
    answer["positionByDay"] = 2;
    server.control("POST", "game/vadar", Json{{"answer", answer}, {"times", 1}});
    const std::string base = server.url("/");
    const Json amulet = testsupport::goodZelvoAward(base);
    int sent = 0;
    const ClientRunResult run = play("award", {kRedPress + "frames 480\n", tap(kAwardOkX, kAwardOkY) + "frames 96\n"}, [&] {
        // Pushed as soon as the client's live channel is up, long before its spin.
        const Json clients = server.control("GET", "live/wait-clients?count=1&timeoutMs=30000", Json::object(), 35000);
        if (!clients.value("ok", false)) return;
        sent = server.control("POST", "live/emit", Json{{"name", "good_zelvo_amulet"}, {"args", Json::array({{{"amulet", amulet}}})}})
                   .value("clients", 0);
    });
    ASSERT_EQ(run.shots.size(), 2u);
    EXPECT_EQ(sent, 1) << "the client was connected";
    EXPECT_EQ(server.requests("/vadar").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "good_zelvo_amulet: award queued").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "popup opened: CongratulationsWindowController").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "popup closed: CongratulationsWindowController").size(), 1u);
    const double window = kMediumWindow.width * kMediumWindow.height / 4.0;
    EXPECT_GT(pixelsNear(run.shots[0], kMediumWindow, kMediumBack, 30, 2) / window, 0.3) << "the award window";
    expectButtonsUp(run.shots[1]);
}

}  // namespace
