// The social SDK stand-in's Graph requests against the Graph stand-in of devserver/ on 127.0.0.1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/device/SocialSdk.h"
#include "platform/net/HttpClient.h"
#include "support/DevServer.h"

using namespace platform::device;
using platform::core::ClockKind;
using platform::core::Runtime;
using testsupport::DevServer;

namespace {
// Requests travel over real HTTP while the runtime's clock is virtual, so these tests wait for
// conditions with waitFor instead of advancing time.
class GraphIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        // The server is shared between tests, so its recorded requests and posts are cleared
        // first; the exact counts below depend on that.
        DevServer::shared().reset();
        rt.framesRunning(false);
    }
    // The session token is preset, so requests can be sent without a login. Different tokens make
    // the SDK act as different users.
    SocialSdk makeSdk(const std::string& token) {
        return SocialSdk(DeviceSettings(Json{
            {"social", {{"graphBase", DevServer::shared().url("/graph/")}, {"session", {{"token", token}}}}}}));
    }
    // Waits (bounded, real time) for one Graph answer.
    SocialSdk::GraphResponse call(SocialSdk& sdk, const std::string& path, SocialSdk::Params params,
                                  const std::string& method = "GET") {
        bool done = false;
        SocialSdk::GraphResponse got;
        sdk.graphRequest(path, std::move(params), method, [&](const SocialSdk::GraphResponse& r) {
            // The response is copied because the reference belongs to the callback, while the
            // result is returned after it has ended.
            got = r;
            done = true;
        });
        // EXPECT is needed here, as ASSERT works only in functions returning void. After a timeout
        // the test is marked failed and an empty response is returned.
        EXPECT_TRUE(rt.waitFor([&] { return done; }, testsupport::kEventDeadlineMs));
        return got;
    }
    Runtime rt{ClockKind::Virtual};
    // Must stay below rt: it is constructed from rt, and members are destroyed in reverse order.
    platform::net::HttpClient http{rt};
};
}  // namespace

TEST_F(GraphIntegration, ProfileAndPostsCarryTheTokenToTheServer) {
    // Ties the token to a user on the server. The id is given as the number 42 but comes back from
    // the profile as the string "42".
    DevServer::shared().control("POST", "graph/users",
                                {{"token", "tok-42"}, {"user", {{"id", 42}, {"name", "Anna"}}}});
    SocialSdk sdk = makeSdk("tok-42");
    auto me = call(sdk, "me", {{"fields", "name"}});
    EXPECT_TRUE(me.error.is_null());
    EXPECT_EQ(me.result["id"], "42");
    EXPECT_EQ(me.result["name"], "Anna");

    auto post = call(sdk, "me/zelvo_ns:win", {{"bonus", "http://objects/b"}}, "POST");
    EXPECT_TRUE(post.error.is_null());
    auto requests = DevServer::shared().requests("/graph/me/zelvo_ns:win");
    ASSERT_EQ(requests.size(), 1u);
    // The form is compared as an ordered list of pairs: the caller's fields first, then the access
    // token.
    EXPECT_EQ(requests[0]["form"], Json::parse(R"([["bonus","http://objects/b"],["access_token","tok-42"]])"));

    // A token that was not registered is refused with 190, the Graph API's code for an invalid
    // access token.
    SocialSdk stranger = makeSdk("unknown-token");
    auto refused = call(stranger, "me", {});
    EXPECT_EQ(refused.error["code"], 190);
}

TEST_F(GraphIntegration, InvitableFriendsPageThroughTheirCursors) {
    SocialSdk sdk = makeSdk("stand-in-social-token");
    std::vector<std::string> ids;
    std::string after;
    // Three pages are expected: 20, 20 and 3. The limit of five keeps a cursor that does not move
    // forward from looping endlessly.
    for (int page = 0; page < 5; ++page) {
        auto r = call(sdk, "/me/invitable_friends",
                      {{"limit", "20"}, {"exclude_ids", "invite-token-2,invite-token-3"}, {"after", after},
                       {"fields", "picture.width(60).height(60).type(album),name,id"}});
        ASSERT_TRUE(r.error.is_null());
        for (const auto& f : r.result) ids.push_back(f["id"]);
        // The last page has no "next" link. Paging data sits in the full response, since result
        // holds just the list of friends.
        if (!r.full.contains("paging") || !r.full["paging"].contains("next")) break;
        after = r.full["paging"]["cursors"]["after"];
    }
    ASSERT_EQ(ids.size(), 43u);  // 45 friends less the two excluded, over three pages
    EXPECT_EQ(ids.front(), "invite-token-1");
    // Tokens 2 and 3 are excluded, so the second entry is number 4.
    EXPECT_EQ(ids[1], "invite-token-4");
    EXPECT_EQ(ids.back(), "invite-token-45");
}

TEST_F(GraphIntegration, PermissionOutcomesReachTheGraphSide) {
    SocialSdk sdk = makeSdk("stand-in-social-token");
    sdk.script("permissions", Json{{"user_likes", "refuse"}});
    std::vector<std::string> events;
    sdk.addEventListener(SocialSdk::PERMISSION_UPDATED, [&] { events.push_back("updated"); });
    sdk.addEventListener(SocialSdk::PERMISSION_FAILED, [&] { events.push_back("failed"); });
    sdk.requestPermissions("publish_actions", true);
    sdk.requestPermissions("user_likes", false);
    // Waits for both answers before comparing, and the order of the requests must be kept.
    ASSERT_TRUE(rt.waitFor([&] { return events.size() == 2; }, testsupport::kEventDeadlineMs));
    EXPECT_EQ(events, (std::vector<std::string>{"updated", "failed"}));
    auto perms = call(sdk, "me/permissions", {});
    Json expected = Json::parse(R"({"permission": "publish_actions", "status": "granted"})");
    // Searches the list instead of comparing it whole, so other permissions the server reports do
    // not matter.
    EXPECT_NE(std::find(perms.result.begin(), perms.result.end(), expected), perms.result.end());
    // An outcome scripted as "refuse" is stored by the server as "declined".
    expected = Json::parse(R"({"permission": "user_likes", "status": "declined"})");
    EXPECT_NE(std::find(perms.result.begin(), perms.result.end(), expected), perms.result.end());
}

TEST_F(GraphIntegration, EachGameRequestDialogShownIsListedWithTheGraphsPostsWhateverItsOutcome) {
    SocialSdk sdk = makeSdk("stand-in-social-token");
    int answered = 0;
    for (const char* outcome : {"finished", "cancelled"}) {
        // Both dialogs are opened before either is waited for, so each must keep the outcome
        // scripted when it was opened; the second script may not change the first dialog.
        sdk.script("gameRequest", Json{{"outcome", outcome}});
        sdk.gameRequestDialog(Json{{"message", "I am sending you 50 silver coins. TAMBU!"},
                                   {"title", "Send"},
                                   {"data", "free_silver=1&x=a+b"},
                                   {"to", {"tok1", "tok2"}},
                                   {"action_type", "send"},
                                   {"object_id", "obj-1"}},
                              [&](const SocialSdk::DialogResult&) { ++answered; });
    }
    EXPECT_TRUE(rt.waitFor([&] { return answered == 2; }, testsupport::kEventDeadlineMs));
    // A dialog's callback does not prove that its post has reached the server, so the arrival of
    // both is awaited separately before the list is read.
    DevServer::shared().waitForRequests("/graph/me/apprequests", 2);
    const Json listed = DevServer::shared().control("GET", "graph/posts")["requests"];
    ASSERT_EQ(listed.size(), 2u) << listed.dump();
    EXPECT_EQ(listed[0]["to"], Json::array({"tok1", "tok2"}));
    // The ampersand, equals sign and plus would be altered by faulty form encoding, so the text
    // must come back exactly as given.
    EXPECT_EQ(listed[0]["data"], "free_silver=1&x=a+b");
    EXPECT_EQ(listed[0]["message"], "I am sending you 50 silver coins. TAMBU!");
    EXPECT_EQ(listed[0]["object_id"], "obj-1");
    EXPECT_EQ(listed[0]["outcome"], "finished");
    EXPECT_EQ(listed[1]["outcome"], "cancelled");
    EXPECT_TRUE(DevServer::shared().control("GET", "graph/posts")["posts"].empty()) << "not an Open Graph post";
}
