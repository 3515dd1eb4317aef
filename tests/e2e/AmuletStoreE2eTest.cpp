// The built client, headless, against the stand-in server, as a new guest would try the amulet
// store: he taps the amulet badge of his profile block and the store opens at the column of the
// amulet he wears; the arrows glide the strip a step; pressing the off mark of another amulet he
// owns moves "Selected" to it once the server's live "change_amulet" has come; the talisman priced
// in dollars, bought with the Android billing stand-in set to succeed, gains its copy with the
// congratulation over the store and one grant on the server; Escape closes the congratulation and
// then the store.
//
// The script waits for files the test creates once the client's trace shows what the next steps
// need. The pictures (tests/e2e/amulet-store-*.png in the build folder) are for a person to look
// at: the six states at 1100 (with the count badge, the sale badge and the lock) and the step of
// the worn amulet at 965 wide, the strip after a glide, the moved "Selected", the congratulation
// over the store.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// On the 1100 x 724 stage the store's window stands at (0, 126), its strip at (0, 155) in it and
// the strip's window 72 further right; a column is 160 wide. What is pressed: the profile block's
// badge, the arrows (50 x 80, 95 below the strip's top), the off mark of the column at the window's
// fourth slot (53, 226 in the column) and the "BUY" of that slot (28, 240).
constexpr int kBadgeX = 935, kBadgeY = 59;
constexpr int kStripTop = 126 + 155;
constexpr int kArrowY = kStripTop + 95 + 40;
constexpr int kLeftX = 15 + 25, kRightX = 1100 - 60 + 25;
constexpr int kFourthSlotX = 72 + 3 * 160;
constexpr int kMarkX = kFourthSlotX + 53 + 20, kMarkY = kStripTop + 226 + 20;
constexpr int kBuyX = kFourthSlotX + 28 + 49, kBuyY = kStripTop + 240 + 17;
// On an iPad the stage is 965 wide and the profile block 135 further left.
constexpr int kIpadBadgeX = kBadgeX - 135;

std::string tap(int x, int y) {
    return "down " + std::to_string(x) + " " + std::to_string(y) + "\nup " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string shot(const fs::path& file) { return "frames 72\nshot " + file.string() + "\n"; }

// A client run whose script goes on step by step: each step's lines run once the trace shows its text.
struct Gate {
    std::string trace;
    std::string script;
};

struct StoreRun {
    fs::path trace;
    bool allSeen = true;
    int status = -1;
};

StoreRun runGated(const std::string& name, const std::vector<Gate>& gates, const std::string& description) {
    DevServer& server = DevServer::shared();
    const fs::path dir = outputDir();
    const std::string device = freshDeviceId();
    // The guest also holds the special amulet 46 with two hours left.
    server.control("POST", "game/holdings", Json{{"device_id", device}, {"specials", Json::array({{{"id", 46}, {"seconds", 7200}}})}});
    Json devices = Json::object();
    devices["androidBilling"] = {{"default", {{"outcome", "success"}}}};
    const fs::path settings = writeSettings(server, dir / (name + "-settings.json"), device, devices);
    {
        std::ifstream in(settings);
        Json written = Json::parse(in, nullptr, false);
        written["devices"]["device"]["description"] = description;
        std::ofstream(settings) << written.dump(2);
    }
    StoreRun run{dir / (name + "-trace.txt")};
    fs::remove(run.trace);
    std::vector<fs::path> files;
    const fs::path script = dir / (name + "-steps.txt");
    {
        std::ofstream out(script);
        for (std::size_t i = 0; i < gates.size(); ++i) {
            files.push_back(dir / (name + "-gate-" + std::to_string(i)));
            fs::remove(files.back());
            out << "await " << files.back().string() << "\n" << gates[i].script;
        }
    }
    const pid_t client = spawnClient({"--settings", settings.string(), "--headless", "--script", script.string()}, run.trace);
    EXPECT_GT(client, 0);
    for (std::size_t i = 0; i < gates.size() && client > 0; ++i) {
        const bool seen = waitForTrace(run.trace, gates[i].trace, std::chrono::seconds(90));
        EXPECT_TRUE(seen) << "the trace never showed \"" << gates[i].trace << "\"";
        run.allSeen = run.allSeen && seen;
        std::ofstream(files[i]) << "go";
    }
    run.status = waitClient(client);
    return run;
}

TEST(AmuletStoreE2e, AGuestOpensTheStoreAtHisAmuletSwitchesAmuletsAndBuysOneForMoney) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const fs::path dir = outputDir();
    const fs::path atWorn = dir / "amulet-store-at-worn.png", states = dir / "amulet-store-1100.png",
                   glided = dir / "amulet-store-glide.png", selected = dir / "amulet-store-selected.png",
                   congratulation = dir / "amulet-store-congratulation.png", closed = dir / "amulet-store-closed.png";
    for (const auto& f : {atWorn, states, glided, selected, congratulation, closed}) fs::remove(f);

    const StoreRun run = runGated(
        "amulet-store",
        {{"tutorial: hint 0 shown", tap(kBadgeX, kBadgeY)},
         // Opened at 44 (the fifth column: step 1); back to step 0 for the six states, then a step on.
         {"amulet store: 12 columns shown", shot(atWorn) + tap(kLeftX, kArrowY) + shot(states) + tap(kRightX, kArrowY) +
                                                shot(glided) + tap(kMarkX, kMarkY)},
         // 45 (the seventh column, in the fourth slot at step 1) is worn now; on to step 2, where the
         // fourth slot is 49, for dollars.
         {"change_amulet: the player wears 45", shot(selected) + tap(kRightX, kArrowY) + "frames 72\n" + tap(kBuyX, kBuyY)},
         {"popup opened: BuyCongratulationController", shot(congratulation) + "key 27\n"},
         {"popup closed: BuyCongratulationController", "frames 12\nkey 27\n"},
         {"popup closed: AmuletStoreController", shot(closed)}},
        "Linux x86_64");
    EXPECT_EQ(run.status, 0);
    ASSERT_TRUE(run.allSeen);

    // Opened with the worn amulet, at its step; the catalogue asked once, for shop 1.
    EXPECT_EQ(linesWith(run.trace, "amulet store: to amulet 44, step 1").size(), 1u);
    const Json catalogue = server.requests("/stores/1");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(param(catalogue[0], "shop_id"), "1");
    // The press asked the server; the mark moved with the live event.
    EXPECT_EQ(server.requests("/amulets/activate/45").size(), 1u);
    EXPECT_TRUE(server.requests("/amulets/deactivate/44").empty());
    // Bought once, for dollars, through the Android road; the server granted one copy.
    EXPECT_EQ(linesWith(run.trace, "amulet store: payment of package 1010").size(), 1u);
    const Json ledger = server.control("GET", "game/payments")["payments"];
    ASSERT_EQ(ledger.size(), 1u) << ledger.dump();
    EXPECT_EQ(ledger[0]["product"], 902);
    const Json players = server.control("GET", "game/players")["players"];
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]["amulets"]["49"], 1);
    EXPECT_EQ(server.requests("/amulets/activate/49").size(), 1u) << "the responder switched the bought amulet on";
    EXPECT_EQ(linesWith(run.trace, "popup opened: BuyCongratulationController").size(), 1u);
    EXPECT_TRUE(linesWith(run.trace, "PaymentsErrorController").empty());

    for (const auto& f : {atWorn, states, glided, selected, congratulation, closed}) EXPECT_TRUE(readPng(f)) << f;
    // The glide moved the strip: the pictures of step 0 and step 1 differ.
    const auto home = readPng(states), next = readPng(glided);
    ASSERT_TRUE(home && next);
    EXPECT_NE(home->pixels(), next->pixels());
}

TEST(AmuletStoreE2e, OnAnIpadTheStoreFitsTheNarrowerStage) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const fs::path states = outputDir() / "amulet-store-965.png";
    fs::remove(states);
    const StoreRun run = runGated("amulet-store-ipad",
                                  {{"tutorial: hint 0 shown", tap(kIpadBadgeX, kBadgeY)},
                                   {"amulet store: 12 columns shown", shot(states)}},
                                  "iPad");
    EXPECT_EQ(run.status, 0);
    ASSERT_TRUE(run.allSeen);
    const Json catalogue = server.requests("/stores/1");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(param(catalogue[0], "platform"), "ipad");
    // 44 is the fifth column: at 965 wide step 1 shows it too.
    EXPECT_EQ(linesWith(run.trace, "amulet store: to amulet 44, step 1").size(), 1u);
    EXPECT_TRUE(readPng(states));
}

}  // namespace
