// The built client, headless, against the stand-in server, as a fresh guest meets a timed sale:
// the sale's answer is held while the player opens the silver shop from the profile panel's
// "BUY"; the sale window opens only once the shop has closed; Escape leaves it open; its close
// button shrinks it into the icon with its countdown at the bottom left; a tap on the icon opens
// it again; BUY, with the Android billing stand-in set to succeed, opens the congratulation and
// shrinks the window into the icon, with the silver the server granted once.
//
// The pictures (tests/e2e/sale-*.png) are kept in the build folder for a person to look at: the
// timed window (its countdown, the background turned), the icon with its countdown, and the
// congratulation over the game screen with the icon back.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "Screens.h"
#include "GatedRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr int kStartSilver = 5000;
constexpr int kSaleSilver = 500;  // product 801

// On the 1100 x 724 stage (the profile panel's BUY and the window's buttons in Screens.h): the sale
// window at (295, 154), 526 by 432; the sales layer at (10, 514) with its 72 x 64 icon and the
// countdown 67 below the icon's top.
constexpr Area kWindow{295, 154, 526, 432};
constexpr Area kIcon{10, 514, 72, 64};
constexpr std::uint32_t kIconRed = 0xD02828;
constexpr std::uint32_t kBackgroundGold = 0xD08A20;

struct SaleRun {
    fs::path trace;
};

SaleRun play(const std::string& name, const std::vector<Step>& steps) {
    DevServer& server = DevServer::shared();
    const fs::path dir = outputDir();
    Json devices = Json::object();
    devices["androidBilling"] = {{"default", {{"outcome", "success"}}}};
    const fs::path settings = writeSettings(server, dir / (name + "-settings.json"), freshDeviceId(), devices);
    SaleRun run{dir / (name + "-trace.txt")};
    runSteps(dir, name, settings, run.trace, steps);
    return run;
}

// The index of the first trace line with `text` (-1 when none).
long lineOf(const fs::path& trace, const std::string& text) {
    std::ifstream in(trace);
    long n = 0;
    for (std::string line; std::getline(in, line); ++n)
        if (line.find(text) != std::string::npos) return n;
    return -1;
}

// The index of the last trace line with `text` (-1 when none).
long lastLineOf(const fs::path& trace, const std::string& text) {
    std::ifstream in(trace);
    long n = 0, last = -1;
    for (std::string line; std::getline(in, line); ++n)
        if (line.find(text) != std::string::npos) last = n;
    return last;
}

TEST(SaleE2e, AGuestMeetsATimedSaleAfterTheShopClosesAndBuysItFromTheIcon) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "game/sale", Json{{"answer", "sale"}, {"limited", 3600}, {"product", 801}});
    // The sale's answer waits until the player has the shop open.
    server.addRule(Json{{"path", "/sales"}, {"method", "GET"}, {"action", "hold"}, {"times", 1}});
    const fs::path dir = outputDir();
    const fs::path waiting = dir / "sale-waits-for-the-shop.png", window = dir / "sale-window-timed.png",
                   afterEscape = dir / "sale-window-after-escape.png", icon = dir / "sale-icon.png",
                   bought = dir / "sale-bought.png";
    for (const auto& f : {waiting, window, afterEscape, icon, bought}) fs::remove(f);

    const SaleRun run = play(
        "sale-timed",
        {{"sale: asked for the sale", screens::tap(screens::kProfileBuy)},
         {"silver shop: 3 packages shown", "", [&] { EXPECT_EQ(server.release("/sales"), 1); }},
         {"sale: window waits for the other popups", "frames 12\nshot " + waiting.string() + "\nkey 27\n"},
         {"sale: window shown, timed",
          "frames 72\nshot " + window.string() + "\nkey 27\nframes 24\nshot " + afterEscape.string() + "\n" +
              screens::tap(screens::kSaleClose)},
         {"sale: icon shown", "frames 24\nshot " + icon.string() + "\n" + screens::tap(screens::kSaleIcon)},
         {"sale: icon tapped", "frames 24\n" + screens::tap(screens::kSaleBuy)},
         {"sale window: purchase ended, granted", "frames 48\nshot " + bought.string() + "\n"}});
    ASSERT_FALSE(HasFailure());

    // Fetched once with the platform, activated once, after the shop had opened.
    const Json fetched = server.requests("/sales");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(param(fetched[0], "platform"), "android");
    const Json activations = server.control("GET", "game/sales")["activations"];
    ASSERT_EQ(activations.size(), 1u) << activations.dump();
    EXPECT_EQ(activations[0]["sale_id"], 71);
    EXPECT_LT(lineOf(run.trace, "popup opened: SilverShopController"), lineOf(run.trace, "sale: sale 71 ready"));

    // The window opened only when the shop had closed, and Escape left it open: it closed twice,
    // by its close button and after the purchase, and the icon came back each time.
    EXPECT_LT(lineOf(run.trace, "popup closed: SilverShopController"), lineOf(run.trace, "popup opened: SalesTimeWindowController"));
    EXPECT_EQ(linesWith(run.trace, "popup opened: SalesTimeWindowController").size(), 2u);
    EXPECT_EQ(linesWith(run.trace, "popup closed: SalesTimeWindowController").size(), 2u);
    EXPECT_EQ(linesWith(run.trace, "sale: icon shown").size(), 2u);
    EXPECT_EQ(linesWith(run.trace, "app event sale_close_window ").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "app event sale_click_icon ").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "app event sale_buy_sale ").size(), 1u);
    EXPECT_EQ(linesWith(run.trace, "app event sale_show_window ").size(), 2u);

    // Bought once: the server granted product 801 once, and the client shows what the server holds.
    const Json ledger = server.control("GET", "game/payments")["payments"];
    ASSERT_EQ(ledger.size(), 1u) << ledger.dump();
    EXPECT_EQ(ledger[0]["product"], 801);
    const Json players = server.control("GET", "game/players")["players"];
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["silver"], kStartSilver + kSaleSilver);
    EXPECT_EQ(linesWith(run.trace, "sale window: purchase ended, granted, silver " + std::to_string(kStartSilver + kSaleSilver)).size(),
              1u);
    EXPECT_EQ(linesWith(run.trace, "popup opened: BuyCongratulationController").size(), 1u);
    // The congratulation stays over the icon until the client ends.
    EXPECT_GT(lineOf(run.trace, "popup closed: BuyCongratulationController"), lastLineOf(run.trace, "sale: icon shown"));

    // The pictures: no sale window over the shop; the window with its turning background, still
    // there after Escape; the icon at the bottom left; the icon back beside the congratulation.
    const auto shop = readPng(waiting);
    ASSERT_TRUE(shop) << "no picture at " << waiting;
    const double windowArea = double(kWindow.width) * kWindow.height;
    EXPECT_LT(pixelsNear(*shop, kWindow, kBackgroundGold, 24, 2) / (windowArea / 4), 0.05);
    for (const auto& file : {window, afterEscape}) {
        const auto shot = readPng(file);
        ASSERT_TRUE(shot) << "no picture at " << file;
        EXPECT_GT(pixelsNear(*shot, kWindow, kBackgroundGold, 24, 2) / (windowArea / 4), 0.1) << file;
    }
    const double iconArea = double(kIcon.width) * kIcon.height;
    const auto iconShot = readPng(icon);
    ASSERT_TRUE(iconShot);
    EXPECT_GT(pixelsNear(*iconShot, kIcon, kIconRed, 24) / iconArea, 0.2) << "the icon at the bottom left";
    EXPECT_TRUE(readPng(bought)) << "no picture at " << bought;
}

}  // namespace
