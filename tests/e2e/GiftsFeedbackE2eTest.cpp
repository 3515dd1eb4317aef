// The built client, headless, against the stand-in server, as a social-network player with three
// gifts waiting and 120 friends who do not play yet meets them: the received-gifts window opens in
// its turn of the welcome chain with a row for each; Collect on the free silver opens the
// send-free-silver window over it with the first 50 friends ticked, and "Send Silver" makes one
// game request to those 50 and closes it; back in the gifts window, Collect on the talisman
// disables its row once the server has answered; the close button lets the chain go on. Then the
// bottom-left menu's "Send Feedback": the text typed is sent as typed, the server records it, and
// the thanks show.
//
// The pictures (tests/e2e/gifts-*.png, feedback-*.png) are kept in the build folder for a person
// to look at.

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

// On the 1100 x 724 stage (the gifts window's Collect and close button and the bottom-left menu in
// Screens.h): the feedback form at (295, 154): its text area at (378, 303), 390 x 200, SEND at (669, 511);
// the thanks' "BACK TO GAME" at (477, 432), 162 x 58.
// The send-free-silver window at (103, 5): "Send Silver" (206 x 74) at (344, 540) in it.
constexpr int kSendSilverX = 103 + 344 + 103, kSendSilverY = 5 + 540 + 37;
constexpr const char* kToken = "gifts-social-token";
constexpr int kAreaX = 573, kAreaY = 403, kSendX = 718, kSendY = 528, kBackX = 558, kBackY = 461;

TEST(GiftsFeedbackE2e, ASocialPlayerCollectsHisGiftsSendsFreeSilverToFiftyFriendsThenSendsFeedback) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const fs::path dir = outputDir();
    const std::string device = freshDeviceId();
    Json invitable = Json::array();
    for (int i = 1; i <= 120; ++i)
        invitable.push_back({{"id", "gift-invite-" + std::to_string(i)},
                             {"name", "Friend " + std::to_string(i)},
                             {"picture", {{"data", {{"url", server.url("/graph/" + std::to_string(i) + "/picture")}}}}}});
    server.control("POST", "graph/users", Json{{"token", kToken}, {"user", {{"id", "300077"}, {"name", "Gift Player"}, {"invitable", invitable}}}});
    const int me = server.control("POST", "game/device-account", Json{{"device_id", device}, {"fb_token", kToken}})["id"];
    const auto gift = [&](Json body) {
        body["user_id"] = me;
        return server.control("POST", "game/gift", body)["transaction_id"].get<int>();
    };
    const int freeSilver = gift({{"type", "free_silver"}, {"amount", 100}});
    const int talisman = gift({{"type", "amulet"}, {"amulet_id", 41}});
    const int friendSilver = gift({{"type", "silver"}, {"amount", 30}, {"from_user", nullptr}});
    const fs::path settings = writeSettings(
        server, dir / "gifts-settings.json", device,
        Json{{"social", {{"supported", true}, {"session", {{"token", kToken}}}, {"gameRequest", {{"outcome", "finished"}}}}}});
    const fs::path gifts = dir / "gifts-window.png", sendSilver = dir / "gifts-send-silver.png",
                   collected = dir / "gifts-collected.png", form = dir / "feedback-form.png",
                   thanks = dir / "feedback-thanks.png";
    for (const auto& f : {gifts, sendSilver, collected, form, thanks}) fs::remove(f);
    const std::string text = "  More drums, fewer clouds & 2+2=4 ça va  ";

    const std::vector<Step> steps = {
        {"gifts window: 3 rows shown", "frames 24\nshot " + gifts.string() + "\n" + screens::tap(screens::giftCollect(0))},
        {"free silver: 120 friends, 50 ticked",
         "frames 24\nshot " + sendSilver.string() + "\n" + tap(kSendSilverX, kSendSilverY)},
        {"popup closed: GiftSendSilverController", "frames 12\n" + screens::tap(screens::giftCollect(1))},
        {"gifts window: row " + std::to_string(talisman) + " done",
         "frames 24\nshot " + collected.string() + "\n" + screens::tap(screens::kBigWindowClose)},
        {"complete: gift", "frames 24\n" + screens::tap(screens::kMenuButton) + "frames 24\n" + screens::tap(screens::kMenuFeedback)},
        {"popup opened: CFeedbackWindow",
         "frames 24\n" + tap(kAreaX, kAreaY) + "text \"" + text + "\"\nframes 12\nshot " + form.string() + "\n" + tap(kSendX, kSendY)},
        {"feedback sent", "frames 24\nshot " + thanks.string() + "\n" + tap(kBackX, kBackY) + "frames 24\n"},
    };
    const fs::path trace = dir / "gifts-trace.txt";
    runSteps(dir, "gifts", settings, trace, steps);
    ASSERT_FALSE(HasFailure());

    // The two gifts collected were accepted, the talisman switched on; the friend's silver waits.
    EXPECT_EQ(linesWith(trace, "popup opened: GiftReceivedWindowController").size(), 1u);
    EXPECT_EQ(server.requests("/transactions/accept/" + std::to_string(freeSilver)).size(), 1u);
    EXPECT_EQ(server.requests("/transactions/accept/" + std::to_string(talisman)).size(), 1u);
    EXPECT_EQ(server.requests("/transactions/accept/" + std::to_string(friendSilver)).size(), 0u);
    EXPECT_EQ(server.requests("/amulets/activate/41").size(), 1u);
    EXPECT_FALSE(linesWith(trace, "gifts window: row " + std::to_string(freeSilver) + " done").empty());
    EXPECT_EQ(linesWith(trace, "app event collectgifts_popup collect").size(), 2u);
    EXPECT_EQ(linesWith(trace, "app event collectgifts_popup close").size(), 1u);
    // One game request, to the 50 friends ticked from the start, in their order.
    server.waitForRequests("/graph/me/apprequests");
    const Json requests = server.control("GET", "graph/posts")["requests"];
    ASSERT_EQ(requests.size(), 1u) << requests.dump();
    Json fifty = Json::array();
    for (int i = 1; i <= 50; ++i) fifty.push_back("gift-invite-" + std::to_string(i));
    EXPECT_EQ(requests[0]["to"], fifty);
    EXPECT_EQ(requests[0]["data"], "free_silver=1");
    EXPECT_EQ(requests[0]["message"], "I am sending you 50 silver coins. TAMBU!");
    EXPECT_EQ(requests[0]["title"], "Send free sliver coins to you friend");
    EXPECT_EQ(requests[0]["object_id"], "stand-in-free-silver");
    EXPECT_EQ(linesWith(trace, "app event sendfreesilver_popup send {\"_valueToSum\":50}").size(), 1u);
    EXPECT_TRUE(linesWith(trace, "app event sendfreesilver_popup close").empty());
    // The chain went on after the window closed.
    const auto giftDone = linesWith(trace, "complete: gift");
    EXPECT_EQ(giftDone.size(), 1u);

    // The feedback arrived as typed, once, and the thanks came and went.
    const Json comments = server.control("GET", "game/comments")["comments"];
    ASSERT_EQ(comments.size(), 1u) << comments.dump();
    EXPECT_EQ(comments[0]["message"], text);
    EXPECT_EQ(linesWith(trace, "popup closed: CFeedbackThanksWindow").size(), 1u);

    for (const auto& f : {gifts, sendSilver, collected, form, thanks}) EXPECT_TRUE(readPng(f)) << "no picture at " << f;
}

}  // namespace
