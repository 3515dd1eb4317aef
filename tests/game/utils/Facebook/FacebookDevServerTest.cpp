// The social-network facade against the Graph stand-in of devserver/ on 127.0.0.1: the SDK
// stand-in holds the session of a Graph user the test makes, the client runs in-process on the
// virtual clock, and the answers come over HTTP.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "support/DevServer.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/FacebookRequests/FBCheckPermission.h"
#include "utils/GameEnums.h"
#include "utils/globals/MainServerVars.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo {
namespace {

using platform::json::Json;
using testsupport::DevServer;

// Runs the real client against the shared server. A test picks a Graph user with loginAs or
// client, calls the facade, and drives the runtime with waitFor until the callback has run. Every
// token used is remembered, and TearDown searches the client's output for it.
class FacebookDevServerTest : public ::testing::Test {
protected:
    static constexpr const char* PAGE = "31415926";

    void SetUp() override {
        // The server is shared between tests, so the state left by an earlier one is dropped
        // before the client is made.
        server.reset();
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line); });
    }
    void TearDown() override {
        // Nothing the client writes names a social-network token: not its trace, not what it
        // sent the game server.
        for (const auto& token : tokens) {
            for (const auto& line : trace) EXPECT_EQ(line.find(token), std::string::npos) << line;
            for (const auto& r : server.requests()) {
                // Matches only at position 0, so it is a prefix test. Requests to the Graph have
                // to carry the token and are exempt; those to other paths are searched whole.
                if (r["path"].get<std::string>().rfind("/graph/", 0) != 0) {
                    EXPECT_EQ(r.dump().find(token), std::string::npos) << r.dump();
                }
            }
        }
        // The client is destroyed while the sink is still in place, so lines it writes on the way
        // out have somewhere to go. The sink captures this fixture and is therefore removed before
        // the fixture is gone.
        app.reset();
        DebugTrace::sink(nullptr);
    }

    // A Graph user, and the client logged in to the social network as him.
    void loginAs(const std::string& token, Json user) {
        server.control("POST", "graph/users", {{"token", token}, {"user", std::move(user)}});
        client(token);
    }
    // The client, its SDK holding the session of that token.
    void client(const std::string& token) {
        // Remembered first, so that the search in TearDown covers the client's construction as
        // well.
        tokens.push_back(token);
        ZelvoSettings settings;
        settings.graphBase = server.url("/graph/");
        settings.fanPageId = PAGE;
        settings.devices = Json{{"social", {{"session", {{"token", token}, {"permissions", {"public_profile"}}}}}}};
        // Destroys the old client before the new one is built. Assignment alone would have both
        // alive for a moment on the same director.
        app.reset();
        app = std::make_unique<Zelvo>(director, settings);
        app->initGameClasses();
        // No login runs here, so the facade is given the SDK session's token directly.
        app->facebook()->access_token(app->socialSdk().accessToken());
    }
    // The reference belongs to the current client; a later call of client or loginAs ends its
    // life.
    FacebookConnect& facebook() { return *app->facebook(); }
    void waitFor(const std::function<bool()>& done) {
        // A failed assertion inside a helper returns from the helper only, and the test goes on.
        // Tests that index a result afterwards therefore check its size themselves.
        ASSERT_TRUE(rt.waitFor(done, testsupport::kEventDeadlineMs));
    }
    std::vector<std::string> methodsOf(const std::string& path) {
        std::vector<std::string> out;
        for (const auto& r : server.requests(path)) out.push_back(r["method"]);
        return out;
    }
    // The query is a list of name and value pairs, and the first match is returned. The marker for
    // a missing name keeps it apart from a parameter that was sent empty.
    static std::string queryValue(const Json& request, const std::string& name) {
        for (const auto& pair : request["query"])
            if (pair[0] == name) return pair[1];
        return "<absent>";
    }
    // A page of the shared listing of invitable friends.
    std::vector<std::string> nextPage() {
        std::vector<std::string> ids;
        bool done = false;
        // The callback marks the page done even without a result, so a failed fetch gives an empty
        // list and not a timeout.
        facebook().getInvitableFriends(20, [&](const std::shared_ptr<FBFriends>& r) {
            if (r->result())
                for (const auto& f : *r->result()) ids.push_back(f["id"]);
            done = true;
        });
        waitFor([&] { return done; });
        return ids;
    }

    DevServer& server = DevServer::shared();
    // Members are destroyed in reverse order: the client before the director it was given, and the
    // director before this runtime.
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    std::unique_ptr<Zelvo> app;
    std::vector<std::string> trace;
    std::vector<std::string> tokens;
};

TEST_F(FacebookDevServerTest, PageLikeIsTrueForAFanAndAskedForWhenDeclined) {
    loginAs("tok-fan-1", {{"id", 501}, {"likes", {PAGE}}});
    std::vector<bool> answers;
    facebook().checkLikeGamePage([&](bool liked) { answers.push_back(liked); });
    waitFor([&] { return !answers.empty(); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(server.requests("/graph/me/permissions").empty()) << "nothing asked of a fan";

    // Drops the fan's requests, so that the counts below concern the second user only.
    server.reset();
    loginAs("tok-declined-1",
            {{"id", 502}, {"permissions", {{"public_profile", "granted"}, {"user_likes", "declined"}}}, {"likes", Json::array()}});
    answers.clear();
    facebook().checkLikeGamePage([&](bool liked) { answers.push_back(liked); });
    waitFor([&] { return !answers.empty(); });
    // The user likes nothing, so the second fetch is empty too and the answer stays false although
    // the permission is now granted.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(server.requests(std::string("/graph/me/likes/") + PAGE).size(), 2u) << "fetched again";
    EXPECT_EQ(methodsOf("/graph/me/permissions"), (std::vector<std::string>{"GET", "POST"}))
        << "checked, then the permission asked for";
    // The Graph stand-in now lists it granted.
    std::optional<bool> granted;
    FBCheckPermission::start([&](bool g) { granted = g; }, {"user_likes"});
    waitFor([&] { return granted.has_value(); });
    EXPECT_EQ(granted, true);
    // Lets a second of virtual time pass, so that a late second callback would be seen by the
    // count below.
    rt.advance(1000);
    EXPECT_EQ(answers.size(), 1u);
}

// The user starts without "publish_actions", so the story has to pass through the permission
// request before it is posted.
TEST_F(FacebookDevServerTest, NewChakraStoryAsksForThePublishPermissionOnceAndIsPosted) {
    loginAs("tok-story-1", {{"id", 503}});
    // The address has a query of its own; the form check at the end shows that it arrives
    // unchanged as one value.
    const std::string object = GameEnums::FACEBOOK_OBJECTS_PATH() + "objects/chakra/4?cc=0.25";
    const std::string action = MainServerVars::APP_NAMESPACE() + ":open";
    std::vector<std::pair<Json, Json>> heard;
    facebook().ShareOnFeed(object, "chakra", "me/" + action,
                           [&](const Json& result, const Json& error) { heard.push_back({result, error}); });
    waitFor([&] { return !heard.empty(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].second.is_null()) << heard[0].second.dump();
    EXPECT_EQ(heard[0].first["id"], "503_1");

    const auto asked = server.requests("/graph/me/permissions");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["method"], "POST");
    // Searches the raw body, so the check does not depend on how the permission list is encoded
    // around the name.
    EXPECT_NE(asked[0]["rawBody"].get<std::string>().find("publish_actions"), std::string::npos);
    const Json posts = server.control("GET", "graph/posts")["posts"];
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["action"], action);
    EXPECT_EQ(posts[0]["user"], "503");
    // The comparison is exact, order included: a further field in the recorded form would fail it.
    EXPECT_EQ(posts[0]["form"], (Json::array({Json::array({"fb:explicitly_shared", "true"}), Json::array({"chakra", object})})));
}

// With 45 friends and pages of 20, the pages start at 1, 21 and 41. The last would hold five
// friends, and the invited one is left out of it.
TEST_F(FacebookDevServerTest, InvitableFriendsPageOnWithoutRepeatsAndLeaveOutACancelledInvite) {
    client("stand-in-social-token");  // the stand-in's own user, with his 45 invitable friends
    const auto first = nextPage();
    const auto second = nextPage();
    ASSERT_EQ(first.size(), 20u);
    ASSERT_EQ(second.size(), 20u);
    std::set<std::string> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    // The set drops duplicates, so 40 distinct ids from two pages of 20 mean no overlap.
    EXPECT_EQ(all.size(), 40u) << "no friend twice";
    EXPECT_EQ(first.front(), "invite-token-1");
    EXPECT_EQ(second.front(), "invite-token-21");

    // An invite the player cancels still keeps that friend out of the pages to come.
    app->socialSdk().script("gameRequest", Json{{"outcome", "cancelled"}});
    bool called = false;
    // The callback has to run for a cancelled dialog too, otherwise the wait below would time out.
    facebook().inviteFriend("invite-token-42", [&] { called = true; });
    waitFor([&] { return called; });
    const auto third = nextPage();
    EXPECT_EQ(third, (std::vector<std::string>{"invite-token-41", "invite-token-43", "invite-token-44", "invite-token-45"}));
    const auto pages = server.requests("/graph/me/invitable_friends");
    // One request for each page: nothing is fetched ahead or repeated.
    ASSERT_EQ(pages.size(), 3u);
    // The parameter is sent even when there is nobody to exclude; had it been left out, the helper
    // would return its marker.
    EXPECT_EQ(queryValue(pages[0], "exclude_ids"), "");
    EXPECT_EQ(queryValue(pages[2], "exclude_ids"), "invite-token-42");
    // The limit stays at 20 although only four friends come back.
    EXPECT_EQ(queryValue(pages[2], "limit"), "20");
}

}  // namespace
}  // namespace zelvo
