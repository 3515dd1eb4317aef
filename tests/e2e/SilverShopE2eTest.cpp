// The built client, headless, against the stand-in server: a fresh guest opens the silver shop
// from the profile panel's "BUY", sees the server's packages with the first owned one selected,
// selects another and buys it with "Buy Coins" on the Android billing stand-in. A purchase the
// store completes ends in the congratulation naming the package, whose "Back to game" closes it
// and the shop, with the silver the server granted once; a cancelled one leaves the shop with
// "Buy Coins" enabled again and no window over it.
//
// The script waits for files the test creates once the client's debug trace shows the state the
// next steps need (the screen ready, the rows shown, the congratulation open, the shop closed). The
// pictures (tests/e2e/silver-shop-*.png) are kept in the build folder for a person to look at:
// the shop at 1100 and at 965 wide (an iPad), and the congratulation over the shop.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "Screens.h"
#include "GatedRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// A fresh guest's 5000 silver (his login brings no start bonus here, so that the balance shown
// and the server's start equal), then the 1000 of the first package (product 401).
constexpr int kStartSilver = 5000;
constexpr int kBought = 1000;

// On the 1100 x 724 stage: the profile panel's "BUY", the first row's radio mark and "Buy Coins"
// (the shop stands at (103, 5), its rows from (178, 207), 87 high); the congratulation's "Back to
// game" in Screens.h.
constexpr int kFirstRadioX = 228, kFirstRadioY = 250;
constexpr int kBuyCoinsX = 550, kBuyCoinsY = 632;
// The shop's list on the screen, the gift row's picture and the gold of "Buy Coins".
constexpr Area kBuyCoins{460, 600, 180, 60};
constexpr std::uint32_t kGold = 0xE0A830;

// A run of the client as a fresh guest whose script waits for the named steps (each a trace text to
// wait for and the script lines that follow it).
struct ShopRun {
    fs::path trace;
};

ShopRun play(const std::string& name, const std::vector<Step>& steps, const std::string& billingOutcome,
         const std::string& description = "Linux x86_64") {
    DevServer& server = DevServer::shared();
    withoutStartBonus(server);
    const fs::path dir = outputDir();
    Json devices = Json::object();
    devices["androidBilling"] = {{"default", {{"outcome", billingOutcome}}}};
    const fs::path settings = writeSettings(server, dir / (name + "-settings.json"), freshDeviceId(), devices);
    if (description != "Linux x86_64") {
        std::ifstream in(settings);
        Json written = Json::parse(in, nullptr, false);
        written["devices"]["device"]["description"] = description;
        std::ofstream(settings) << written.dump(2);
    }
    ShopRun run{dir / (name + "-trace.txt")};
    runSteps(dir, name, settings, run.trace, steps);
    return run;
}

Json playerOf(DevServer& server) {
    const Json players = server.control("GET", "game/players")["players"];
    return players.size() == 1 ? players[0] : Json();
}

TEST(SilverShopE2e, AGuestBuysAnotherPackageAndBackToGameClosesTheCongratulationAndTheShop) {
    DevServer& server = DevServer::shared();
    server.reset();
    const fs::path dir = outputDir();
    const fs::path shop = dir / "silver-shop-1100.png", congratulation = dir / "silver-shop-congratulation.png",
                   after = dir / "silver-shop-after.png";
    for (const auto& f : {shop, congratulation, after}) fs::remove(f);
    const ShopRun run = play("silver-shop-buy",
                         {{"tutorial: hint 0 shown", screens::tap(screens::kProfileBuy)},
                          {"silver shop: 3 packages shown", "frames 24\nshot " + shop.string() + "\n" +
                                                                 tap(kFirstRadioX, kFirstRadioY) + "frames 2\n" +
                                                                 tap(kBuyCoinsX, kBuyCoinsY)},
                          {"popup opened: BuyCongratulationController",
                           "frames 24\nshot " + congratulation.string() + "\n" + screens::tap(screens::kCongratulationBack)},
                          {"popup closed: SilverShopController", "frames 48\nshot " + after.string() + "\n"}},
                         "success");
    ASSERT_FALSE(HasFailure());

    // The rows of the server, the first owned (3002) selected; the player chose 3001.
    EXPECT_EQ(linesWith(run.trace, "silver shop: 3 packages shown, package 3002 selected").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "silver shop: payment of package 3001").size(), 1u);
    const auto bought = linesWith(run.trace, "app event buysilvercoins_popup buy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_NE(bought[0].find("\"package_name\":\"Silver 1000\""), std::string::npos) << bought[0];
    const Json catalogue = server.requests("/stores/3");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(param(catalogue[0], "platform"), "android");
    EXPECT_EQ(param(catalogue[0], "shop_id"), "3");

    // Granted once, on the server and in the client.
    const Json ledger = server.control("GET", "game/payments")["payments"];
    ASSERT_EQ(ledger.size(), 1u) << ledger.dump();
    EXPECT_EQ(ledger[0]["product"], 401);
    const Json player = playerOf(server);
    EXPECT_EQ(player["silver"], kStartSilver + kBought);
    EXPECT_EQ(linesWith(run.trace, "popup closed: BuyCongratulationController").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "popup closed: SilverShopController").size(), 1u);
    EXPECT_TRUE(linesWith(run.trace, "PaymentsErrorController").empty());

    const auto shown = readPng(shop);
    ASSERT_TRUE(shown) << "no picture at " << shop;
    const double button = kBuyCoins.width * kBuyCoins.height;
    EXPECT_GT(pixelsNear(*shown, kBuyCoins, kGold, 60) / button, 0.2) << "an enabled Buy Coins";
    EXPECT_TRUE(readPng(congratulation));
    EXPECT_TRUE(readPng(after));
}

TEST(SilverShopE2e, ACancelledPurchaseEnablesBuyCoinsAgainAndOpensNothing) {
    DevServer& server = DevServer::shared();
    server.reset();
    const fs::path shot = outputDir() / "silver-shop-cancelled.png";
    fs::remove(shot);
    const ShopRun run = play("silver-shop-cancel",
                         {{"tutorial: hint 0 shown", screens::tap(screens::kProfileBuy)},
                          {"silver shop: 3 packages shown", "frames 12\n" + tap(kBuyCoinsX, kBuyCoinsY)},
                          {"silver shop: purchase ended, not granted", "frames 24\nshot " + shot.string() + "\n"}},
                         "cancelled");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(linesWith(run.trace, "silver shop: payment of package 3002").size(), 1u);
    EXPECT_TRUE(linesWith(run.trace, "BuyCongratulationController").empty());
    EXPECT_TRUE(linesWith(run.trace, "PaymentsErrorController").empty());
    EXPECT_EQ(linesWith(run.trace, "popup opened: "), std::vector<std::string>{"popup opened: SilverShopController"});
    EXPECT_TRUE(server.control("GET", "game/payments")["payments"].empty());
    EXPECT_TRUE(server.requests("/payments/google-transaction").empty());
    EXPECT_EQ(playerOf(server)["silver"], kStartSilver);
    const auto shown = readPng(shot);
    ASSERT_TRUE(shown);
    const double button = kBuyCoins.width * kBuyCoins.height;
    EXPECT_GT(pixelsNear(*shown, kBuyCoins, kGold, 60) / button, 0.2) << "Buy Coins enabled again";
}

// On an iPad the stage is 965 wide: the profile panel's "BUY" stands further left, the shop at
// (35, 5), its close button kept on the stage.
constexpr int kIpadBuyX = 930, kIpadBuyY = 129;

TEST(SilverShopE2e, OnAnIpadTheShopFitsTheNarrowerStage) {
    DevServer& server = DevServer::shared();
    server.reset();
    const fs::path shot = outputDir() / "silver-shop-965.png";
    fs::remove(shot);
    const ShopRun run = play("silver-shop-ipad",
                             {{"tutorial: hint 0 shown", tap(kIpadBuyX, kIpadBuyY)},
                              {"silver shop: 3 packages shown", "frames 24\nshot " + shot.string() + "\n"}},
                             "success", "iPad");
    ASSERT_FALSE(HasFailure());
    const Json catalogue = server.requests("/stores/3");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(param(catalogue[0], "platform"), "ipad");
    const auto shown = readPng(shot);
    ASSERT_TRUE(shown) << "no picture at " << shot;
}

}  // namespace
