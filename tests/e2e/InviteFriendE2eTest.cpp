// The built client, headless, against the stand-in server, as a social-network player with no
// friend in the game and 25 who do not play yet: a tap on the first invitable friend's row opens
// the invitation popup; INVITE opens the social network's game request, which the SDK stand-in's
// dialog answers "cancelled"; the row goes all the same, and when the end of the list asks the
// social network for more, the invited friend is left out.
//
// The pictures (tests/e2e/invite-*.png) stay in the build folder for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GatedRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr const char* kToken = "invite-friend-social-token";
// The panel stands at (800, 175): the FRIENDS tab at (800, 180), 108 by 44, the list's window from
// y 255 with rows 52 apart from x 855, the down arrow under it at (865, 515).
constexpr int kFriendsTabX = 854, kTabY = 202;
constexpr int kRowX = 920, kFirstRowY = 290;
constexpr int kArrowX = 895, kDownY = 524;
// The close button of the first tutorial hint.
constexpr int kHintCloseX = 745, kHintCloseY = 376;
// The invitation opens 5 px above and left of the row (850, 260): INVITE (189 x 34) at (13, 124).
constexpr int kInviteX = 850 + 13 + 94, kInviteY = 260 + 124 + 17;
constexpr const char* kInvited = "invite-friend-1";

TEST(InviteFriendE2e, ACancelledInvitationStillTakesTheRowAndTheFriendIsNotOfferedAgain) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    const Json entries =
        invitableFriends("invite-friend", 25, [&](int i) { return server.url("/graph/" + std::to_string(i) + "/picture"); });
    server.control("POST", "graph/users",
                   Json{{"token", kToken}, {"user", {{"id", "300400"}, {"name", "Inviting Player"}, {"invitable", entries}}}});
    server.control("POST", "game/device-account", Json{{"device_id", device}, {"fb_token", kToken}});

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(
        server, dir / "invite-settings.json", device,
        Json{{"social", {{"supported", true}, {"session", {{"token", kToken}}}, {"gameRequest", {{"outcome", "cancelled"}}}}}});
    const fs::path trace = dir / "invite-trace.txt";
    const fs::path list = dir / "invite-list.png", popup = dir / "invite-popup.png", after = dir / "invite-after.png",
                   end = dir / "invite-end.png";
    for (const auto& f : {trace, list, popup, after, end}) fs::remove(f);

    std::string rows = "";
    for (int i = 0; i < 8; ++i) rows += tap(kArrowX, kDownY) + "wait 250\n";
    const std::vector<Step> steps = {
        Step("tutorial: hint 0 shown",
             "frames 24\n" + tap(kHintCloseX, kHintCloseY) + "frames 24\n" + tap(kFriendsTabX, kTabY) +
                 "frames 48\nshot " + list.string() + "\n" + tap(kRowX, kFirstRowY),
             [&] { waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(30)); }),
        Step("friend popup opened: sInvite", "frames 24\nshot " + popup.string() + "\n" + tap(kInviteX, kInviteY)),
        Step("friend popup closed", "frames 30\nshot " + after.string() + "\n" + rows),
        Step("friends panel: friends social network answered", "frames 30\nshot " + end.string() + "\n"),
    };
    runSteps(dir, "invite", settings, trace, steps);

    // One game request, to the first friend's token, answered "cancelled".
    server.waitForRequests("/graph/me/apprequests");
    const Json requests = server.control("GET", "graph/posts")["requests"];
    ASSERT_EQ(requests.size(), 1u) << requests.dump();
    EXPECT_EQ(requests[0]["to"], Json::array({kInvited}));
    EXPECT_EQ(requests[0]["outcome"], "cancelled");
    EXPECT_EQ(requests[0]["action_type"], "turn");
    EXPECT_EQ(linesWith(trace, "app event main_people invitefriend ").size(), 1u);
    EXPECT_EQ(linesWith(trace, "app event main_people invitefriend_facebook").size(), 1u);
    // The row went, and the social network's next page leaves him out.
    EXPECT_FALSE(linesWith(trace, "friends panel: friends removed").empty());
    const Json asked = server.requests("/graph/me/invitable_friends");
    ASSERT_GE(asked.size(), 2u) << asked.dump();
    EXPECT_EQ(param(asked[0], "exclude_ids"), "");
    EXPECT_NE(param(asked.back(), "exclude_ids").find(kInvited), std::string::npos) << asked.back().dump();
    for (const auto& f : {list, popup, after, end}) EXPECT_TRUE(readPng(f)) << "no picture at " << f;
}

}  // namespace
