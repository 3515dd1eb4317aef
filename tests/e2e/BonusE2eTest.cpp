// The built client, headless, against the stand-in server, as a new player meets the start
// bonuses: a fresh guest's welcome bonus after the horoscope preview, collected, the balances
// agreeing; then the next login's daily bonus bought five-fold through the Android billing
// stand-in.
//
// The pictures are kept in the build folder (tests/e2e/bonus-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRun.h"
#include "Screens.h"

namespace {

using namespace e2e;
using testsupport::DevServer;


// The balance the client's trace reports after the last Collect; -1 without one.
int collectedSilver(const fs::path& trace) {
    const auto lines = linesWith(trace, "bonus window: collected ");
    if (lines.empty()) return -1;
    return std::stoi(lines.back().substr(lines.back().rfind(' ') + 1));
}

// The silver of the one player of the (reset) server.
int serverSilver(DevServer& server) {
    const Json players = server.control("GET", "game/players")["players"];
    EXPECT_EQ(players.size(), 1u) << players.dump();
    return players.empty() ? -1 : players[0]["silver"].get<int>();
}

TEST(BonusE2e, AFreshGuestCollectsTheWelcomeBonusAndTheNextLoginBuysTheDailyBonusFiveFold) {
    DevServer& server = DevServer::shared();
    server.reset();
    const fs::path dir = outputDir();
    const std::string device = freshDeviceId();
    const fs::path settings = writeSettings(server, dir / "bonus-settings.json", device);
    const std::vector<std::string> names = {"bonus-preview.png", "bonus-welcome.png", "bonus-collected.png",
                                            "bonus-daily.png", "bonus-x5.png"};
    for (const auto& n : names) fs::remove(dir / n);

    // On the real clock, counted in frames: start-up and the chain within the first 720 frames,
    // the window opening among them; its 10.8 s preview is over 480 frames later.
    const fs::path script = dir / "bonus-steps.txt";
    std::ofstream(script) << "frames 600\nshot " << (dir / names[0]).string() << "\n"
                          << "frames 600\nshot " << (dir / names[1]).string() << "\n"
                          << screens::tap(screens::kBonusCollect) << "frames 96\nshot " << (dir / names[2]).string() << "\n";
    const fs::path trace = dir / "bonus-trace.txt";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace), 0);
    EXPECT_EQ(linesWith(trace, "popup opened: WelcomeBonusController").size(), 1u);
    EXPECT_EQ(linesWith(trace, "popup closed: WelcomeBonusController").size(), 1u);
    const int shown = collectedSilver(trace);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(shown, serverSilver(server)) << "the shown silver is the server's";

    // The next login of that device brings the daily bonus; its x5 buys through Android billing.
    server.control("POST", "game/bonus", Json{{"kind", "daily"}});
    const fs::path again = dir / "bonus-again-steps.txt";
    std::ofstream(again) << "frames 1200\nshot " << (dir / names[3]).string() << "\n"
                         << screens::tap(screens::kBonusX5) << "frames 240\nshot " << (dir / names[4]).string() << "\n";
    const fs::path trace2 = dir / "bonus-trace2.txt";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", again.string()}, trace2), 0);
    EXPECT_EQ(linesWith(trace2, "popup opened: DailyBonusController").size(), 1u);
    EXPECT_EQ(linesWith(trace2, "popup opened: BuyCongratulationX5Controller").size(), 1u);
    const Json ledger = server.control("GET", "game/payments")["payments"];
    ASSERT_EQ(ledger.size(), 1u) << ledger.dump();
    EXPECT_EQ(ledger[0]["product"], 701);
    EXPECT_EQ(ledger[0]["goods"]["silver"], 500);
    EXPECT_EQ(collectedSilver(trace2), serverSilver(server)) << "x5 and the total, on both sides";

    for (const auto& n : names) EXPECT_TRUE(readPng(dir / n)) << "no picture at " << dir / n;
}

}  // namespace

namespace {

using namespace e2e;
using testsupport::DevServer;

// The received-reward window's Collect and the like-and-share widget's Like and Share: Screens.h.
constexpr int kRewardCollectX = screens::kRewardCollect.x, kRewardCollectY = screens::kRewardCollect.y;
constexpr int kLikeX = screens::kLikeButton.x, kShareX = screens::kShareButton.x, kWidgetY = screens::kLikeButton.y;

std::string press(int x, int y) {
    return "down " + std::to_string(x) + " " + std::to_string(y) + "\nup " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST(BonusE2e, ASocialLoginShowsItsBonusThenTheWidgetPaysForTheLikeAndGoesWithTheShare) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "game/facebook-bonus", Json{{"amount", 250}});
    // The start-up login is refused, so the login screen shows; its button logs in through the SDK.
    server.control("POST", "game/login-errors", Json{{"times", 1}});
    const fs::path dir = outputDir();
    // The browser stand-in writes down each address it is given.
    const fs::path opened = dir / "bonus-browser.txt";
    const fs::path browser = dir / "bonus-browser.sh";
    fs::remove(opened);
    std::ofstream(browser) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(browser, fs::perms::owner_all);
    const fs::path settings = writeSettings(
        server, dir / "bonus-social-settings.json", freshDeviceId(),
        Json{{"social", {{"supported", true}, {"login", {{"outcome", "loggedIn"}, {"token", "stand-in-social-token"}}}}},
             {"browser", {{"command", browser.string()}}}});
    const std::vector<std::string> names = {"bonus-social.png", "bonus-widget.png", "bonus-liked.png", "bonus-shared.png"};
    for (const auto& n : names) fs::remove(dir / n);
    const fs::path script = dir / "bonus-social-steps.txt";
    std::ofstream(script) << "wait 14000\n" << press(550, 372) << "frames 480\nshot " << (dir / names[0]).string() << "\n"
                          << press(kRewardCollectX, kRewardCollectY) << "frames 120\nshot " << (dir / names[1]).string() << "\n"
                          << press(kLikeX, kWidgetY) << "frames 120\nshot " << (dir / names[2]).string() << "\n"
                          << press(kRewardCollectX, kRewardCollectY) << "frames 48\n"
                          << press(kShareX, kWidgetY) << "frames 120\nshot " << (dir / names[3]).string() << "\n";
    const fs::path trace = dir / "bonus-social-trace.txt";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace), 0);

    // The login's bonus, the like's and the share's.
    EXPECT_EQ(linesWith(trace, "popup opened: LikeReceivedController").size(), 3u);
    const Json steps = server.requests("/viral-bonuses");
    ASSERT_EQ(steps.size(), 2u) << steps.dump();
    EXPECT_EQ(formValue(steps[0], "step"), "1");
    EXPECT_EQ(formValue(steps[1], "step"), "2");
    std::ifstream in(opened);
    std::string address;
    std::getline(in, address);
    EXPECT_NE(address.find("fref=app"), std::string::npos) << address;
    const Json players = server.control("GET", "game/players")["players"];
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["silver"], 5000 + 250 + 300 + 500) << "the login's bonus and both steps, paid by the server";
    for (const auto& n : names) EXPECT_TRUE(readPng(dir / n)) << "no picture at " << dir / n;
}

}  // namespace
