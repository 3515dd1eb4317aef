// The built client, headless, against the stand-in server, as a new social-network player with
// 5,000 silver would try the amulet store's popups: the store opens at the amulet he wears; a tap
// on the locked column shows the bubble that names its chakra; on the last step he buys the
// animated amulet for 1,200 silver (the silver drops at once, to the server's balance, and the
// column shows it owned); then he sends it to his online friend: the send window lists his two
// in-game friends and his invitable ones, the confirmation names the friend, the server moved the
// copy and the column shows one copy fewer.
//
// The pictures (tests/e2e/amulet-gift-*.png in the build folder) are for a person to look at: the
// bubble over the locked column, the confirmation with its duration line... the confirmation of the
// purchase, the bought column, the send window with both lists and a friend selected, the
// talisman-sent confirmation and the store after it.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"
#include "GatedRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr const char* kToken = "stand-in-social-token";
// The profile block's amulet badge opens the store at the worn amulet (44: step 1).
constexpr int kBadgeX = 935, kBadgeY = 59;
// The store's window stands at (0, 126), its strip at (0, 155) in it, the strip's window 72 further
// right; a column is 160 wide. At step 1 the locked column (the fourth) is the first shown, at step
// 2 (960 pixels on) the last column (the twelfth) is the fifth shown.
constexpr int kStripTop = 126 + 155;
constexpr int kArrowY = kStripTop + 95 + 40, kRightX = 1100 - 60 + 25;
constexpr int kLockedX = 72 + 80, kLockedY = kStripTop + 20;
constexpr int kLastColumnX = 72 + 11 * 160 - 960;
constexpr int kBuyX = kLastColumnX + 28 + 49, kBuyY = kStripTop + 240 + 17;
constexpr int kSendToFriendX = kLastColumnX + 24 + 55, kSendToFriendY = kStripTop + 180 + 14;
// The confirmation (317 x 342) stands at (399, 199); its BUY is the right-hand button at (166.5, 285).
constexpr int kConfirmBuyX = 399 + 166 + 49, kConfirmBuyY = 199 + 285 + 17;
// The send window stands at (103, 5); the first in-game row's mark at (142 + 1, 232 + 5) in it, Send
// (206 x 74) at (344, 538).
constexpr int kFirstFriendX = 103 + 142 + 14, kFirstFriendY = 5 + 232 + 5 + 12;
constexpr int kSendX = 103 + 344 + 103, kSendY = 5 + 538 + 37;

// The script's lines of a picture `frames` frames after the state the step waited for.
std::string picture(const fs::path& file, int frames = 48) {
    return "frames " + std::to_string(frames) + "\nshot " + file.string() + "\n";
}

TEST(AmuletGiftE2e, ASocialPlayerBuysAnAmuletForSilverSeesTheLockedOnesChakraAndSendsItToHisOnlineFriend) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    const int me = server.control("POST", "game/device-account", Json{{"device_id", device}, {"fb_token", kToken}})["id"];
    // Two in-game friends: 5001 online, 5002 offline.
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001, 5002}}});
    server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}});
    const auto held = [&] { return server.control("GET", "game/players?id=" + std::to_string(me))["players"][0]; };
    ASSERT_EQ(held()["silver"], 5000);

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(
        server, dir / "amulet-gift-settings.json", device,
        Json{{"social", {{"supported", true}, {"session", {{"token", kToken}}}, {"gameRequest", {{"outcome", "finished"}}}}}});
    const fs::path trace = dir / "amulet-gift-trace.txt";
    const fs::path bubble = dir / "amulet-gift-bubble.png", confirm = dir / "amulet-gift-confirm.png",
                   bought = dir / "amulet-gift-bought.png", send = dir / "amulet-gift-send.png",
                   sent = dir / "amulet-gift-sent.png", after = dir / "amulet-gift-store-after.png";
    for (const auto& f : {trace, bubble, confirm, bought, send, sent, after}) fs::remove(f);

    const std::vector<Step> steps = {
        {"tutorial: hint 0 shown", tap(kBadgeX, kBadgeY)},
        {"amulet store: 12 columns shown", "frames 72\n" + tap(kLockedX, kLockedY)},
        {"amulet store: to-unlock bubble for package 1004", picture(bubble) + tap(kRightX, kArrowY) + "frames 72\n" + tap(kBuyX, kBuyY)},
        {"popup opened: ConfirnBuyController", picture(confirm) + tap(kConfirmBuyX, kConfirmBuyY)},
        {"silver purchase: amulet 51 recorded", picture(bought) + tap(kSendToFriendX, kSendToFriendY)},
        {"popup opened: GiftSendAmuletController", "frames 96\n" + tap(kFirstFriendX, kFirstFriendY) + picture(send, 12) + tap(kSendX, kSendY)},
        {"popup opened: ConfirmationTalismanController", picture(sent) + "key 27\n"},
        {"popup closed: ConfirmationTalismanController", picture(after)},
    };
    runSteps(dir, "amulet-gift", settings, trace, steps);
    ASSERT_FALSE(HasFailure());

    // The purchase: 1,200 taken at once, to what the server holds; the amulet held once and worn.
    EXPECT_EQ(linesWith(trace, "silver purchase: package 1012 for 1200, silver 3800").size(), 1u);
    const Json bodies = server.requests("/stores/buy-package/1012");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(param(bodies[0], "id"), "1012");
    EXPECT_EQ(held()["silver"], 3800);
    // The bubble named the locked column's package; the gift went to the online friend without a
    // game request, and the server took the copy.
    const Json gifts = server.requests("/amulets/gift-amulet");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(param(gifts[0], "amulet_id"), "51");
    EXPECT_EQ(param(gifts[0], "to_user_id"), "5001");
    EXPECT_EQ(linesWith(trace, "send talisman: in_game gift of amulet 51 to ").size(), 1u);
    EXPECT_EQ(held()["amulets"]["51"], 0);
    EXPECT_TRUE(held()["worn"].is_null()) << "the last copy of the worn amulet went";
    EXPECT_TRUE(linesWith(trace, "popup opened: ServerErrorController").empty());

    for (const auto& f : {bubble, confirm, bought, send, sent, after}) EXPECT_TRUE(readPng(f)) << f;
    // The bought column and the column after the gift differ (owned, then on offer again).
    const auto owned = readPng(bought), offered = readPng(after);
    ASSERT_TRUE(owned && offered);
    const Area column{kLastColumnX, kStripTop, 160, 290};
    EXPECT_NE(pixelsNear(*owned, column, 0xFFFFFF, 40), pixelsNear(*offered, column, 0xFFFFFF, 40));
}

// With 300 silver: BUY on the half-hour amulet (400) brings the not-enough-silver popup, CANCEL
// closes it; BUY on the 90-second one (100) brings the confirmation with BUY's duration line;
// Escape closes it. Nothing is bought. The pictures: amulet-gift-short.png, amulet-gift-timed.png.
TEST(AmuletGiftE2e, AGuestShortOfSilverSeesTheNotEnoughPopupAndATimedAmuletsConfirmationNamesItsTime) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    server.control("POST", "game/holdings", Json{{"device_id", device}, {"silver", 300}});
    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "amulet-short-settings.json", device);
    const fs::path trace = dir / "amulet-short-trace.txt";
    const fs::path shortOf = dir / "amulet-gift-short.png", timed = dir / "amulet-gift-timed.png";
    for (const auto& f : {trace, shortOf, timed}) fs::remove(f);
    // At step 1 the half-hour amulet 47 is the fifth column shown, the 90-second 48 the sixth; the
    // popups' CANCEL is the left-hand button at (51.5, 285) in them.
    constexpr int kFifthBuyX = 72 + 4 * 160 + 28 + 49, kSixthBuyX = 72 + 5 * 160 + 28 + 49;
    constexpr int kCancelX = 399 + 51 + 49, kCancelY = 199 + 285 + 17;
    const std::vector<Step> steps = {
        {"tutorial: hint 0 shown", tap(kBadgeX, kBadgeY)},
        {"amulet store: 12 columns shown", "frames 72\n" + tap(kFifthBuyX, kBuyY)},
        {"popup opened: NotEnoughtSilverController", picture(shortOf) + tap(kCancelX, kCancelY)},
        {"popup closed: NotEnoughtSilverController", "frames 12\n" + tap(kSixthBuyX, kBuyY)},
        {"popup opened: ConfirnBuyController", picture(timed) + "key 27\n"},
        {"popup closed: ConfirnBuyController", "frames 12\n"},
    };
    runSteps(dir, "amulet-short", settings, trace, steps);
    for (const auto& request : server.requests())
        EXPECT_EQ(request["path"].get<std::string>().find("buy-package"), std::string::npos) << "nothing is bought";
    for (const auto& f : {shortOf, timed}) EXPECT_TRUE(readPng(f)) << f;
}

}  // namespace
