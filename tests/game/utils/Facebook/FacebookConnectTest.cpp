// The facade's page-like check, its Open Graph posts and its silver requests, on the SDK stand-in
// with a scripted Graph.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/Facebook/SocialFixture.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"

namespace zelvo::test {
namespace {

// Adds nothing to the social fixture; it only names the suite.
class FacebookConnectTest : public SocialFixture {};

// Each row scripts the Graph's answers, makes one check, and compares the answer, the exact order
// of requests and the number of permission requests. A second callback or an extra fetch fails the
// row.
TEST_F(FacebookConnectTest, PageLikeCheckDecidesByTheLikesAndThePermissionOnce) {
    const std::string likes = std::string("me/likes/") + PAGE;
    const std::string page = std::string(R"({"data": [{"id": ")") + PAGE + R"(", "name": "Zelvo"}]})";
    const std::string empty = R"({"data": []})";
    // The page is in this list but second. The expected answer is false, so the decision rests on
    // the first entry alone.
    const std::string other = std::string(R"({"data": [{"id": "123"}, {"id": ")") + PAGE + R"("}]})";
    const std::string granted = R"({"data": [{"permission": "user_likes", "status": "granted"}]})";
    // The granted entry for another permission comes first, so the status has to be looked up by
    // permission name and not by position.
    const std::string declined =
        R"({"data": [{"permission": "email", "status": "granted"}, {"permission": "user_likes", "status": "declined"}]})";
    // Something is declined here, but not "user_likes", which is missing from the list. That must
    // not lead to a permission request.
    const std::string unnamed = R"({"data": [{"permission": "email", "status": "declined"}]})";
    struct Row {
        const char* name;
        std::vector<Answer> likeAnswers;  // the first and, after the permission, the second fetch
        std::optional<Answer> permissions;  // the answer of "me/permissions"; none: not asked
        const char* refuse;                 // the player refuses "user_likes" in the login box
        bool liked;
        int permissionAsked;
    };
    // A first fetch that fails or brings a non-empty list settles the matter at once. Only an
    // empty list leads to the permission check, and only a listed "declined" leads to the login
    // box. After the box the likes are fetched again, even when the player refused, and that
    // second fetch decides.
    const std::vector<Row> rows = {
        {"the page first", {body(page)}, {}, "", true, 0},
        {"another first entry", {body(other)}, {}, "", false, 0},
        {"the first fetch fails", {unreachable()}, {}, "", false, 0},
        {"the first fetch is no JSON", {body("<html>")}, {}, "", false, 0},
        {"a Graph error", {body(R"({"error": {"code": 190, "message": "bad token"}})")}, {}, "", false, 0},
        {"empty, granted", {body(empty)}, body(granted), "", false, 0},
        {"empty, not named", {body(empty)}, body(unnamed), "", false, 0},
        {"empty, the check fails: granted", {body(empty)}, unreachable(), "", false, 0},
        {"declined, then the page first", {body(empty), body(page)}, body(declined), "", true, 1},
        {"declined, refused, then the page first", {body(empty), body(page)}, body(declined), "refuse", true, 1},
        {"declined, then empty", {body(empty), body(empty)}, body(declined), "", false, 1},
        {"declined, then another first entry", {body(empty), body(other)}, body(declined), "", false, 1},
        {"declined, then the fetch fails", {body(empty), unreachable()}, body(declined), "", false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The array holds the permissions the session starts with, here none. The client is made
        // anew for each row, so the requests compared below belong to that row alone.
        make(Json::array());
        // Tests the first character, so only a row that carries a text scripts the login box.
        if (*row.refuse) sdk().script("permissions", Json{{"user_likes", row.refuse}});
        std::deque<Answer> fetches(row.likeAnswers.begin(), row.likeAnswers.end());
        // Holds references to this row's queue, so the requests have to be settled before the
        // iteration ends.
        graph = [&](const Call& c) -> std::optional<Answer> {
            // The queue is checked before it is read, since taking the front of an empty deque is
            // undefined. A fetch beyond the scripted ones gets no scripted answer and shows up in
            // the request list below.
            if (c.path == likes && !fetches.empty()) {
                Answer a = fetches.front();
                fetches.pop_front();
                return a;
            }
            if (c.path == "me/permissions") return row.permissions;
            return std::nullopt;
        };
        std::vector<bool> answers;
        facebook().checkLikeGamePage([&](bool liked) { answers.push_back(liked); });
        // The callback must come later even when the result is quickly known, so a caller can
        // finish its own setup after the call.
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        settle();

        // Comparing the whole list checks the value and also that the callback ran exactly once.
        EXPECT_EQ(answers, std::vector<bool>{row.liked});
        // The expected order follows from the row: "declined, then empty" gives the likes, then
        // me/permissions, then the likes again. The permission request is not in this list and is
        // counted separately.
        std::vector<std::string> expected{"GET " + likes};
        if (row.permissions) expected.push_back("GET me/permissions");
        if (row.likeAnswers.size() > 1) expected.push_back("GET " + likes);
        EXPECT_EQ(requests(), expected);
        EXPECT_EQ(permissionRequests(), row.permissionAsked);
        // The facade's requests carry its token; the SDK reports permission outcomes on its own.
        for (const auto& c : calls) {
            if (c.method == "GET") {
                EXPECT_EQ(c.param("access_token"), TOKEN) << c.path;
            }
        }
    }
}

// A post needs "publish_actions". The permission is requested either before the first post, when
// the session lacks it, or after the Graph rejects a post for lack of it, but not twice in one
// call.
TEST_F(FacebookConnectTest, ShareOnFeedAsksForThePublishPermissionOncePerCall) {
    const std::string space = "me/zelvo-dev:open";
    const std::string posted = R"({"id": "100001_7"})";
    // Code 8 is the answer that leads to a permission request and a second post. The row with code
    // 100 shows that another error is reported at once with the Graph's own message.
    const std::string missing = R"({"error": {"code": 8, "message": "needs publish_actions"}})";
    struct Row {
        const char* name;
        bool sessionMayPublish;
        const char* permission;          // the outcome of the permission request
        std::vector<std::string> posts;  // the Graph's answers to the posts that go out
        Json result;
        Json error;
        int permissionAsked;
    };
    // In the row refused twice, the first rejection brings one permission request and one more
    // post. The second rejection ends the call with the fixed error text instead of another round.
    // A refusal by the player ends it before anything is posted.
    const std::vector<Row> rows = {
        {"posted", true, "grant", {posted}, Json::parse(posted), nullptr, 0},
        {"missing, granted, posted", false, "grant", {posted}, Json::parse(posted), nullptr, 1},
        {"missing, refused", false, "refuse", {}, nullptr, {{"error", "Cannot publish permission"}}, 1},
        {"refused by the Graph twice", true, "grant", {missing, missing}, nullptr,
         {{"error", "Cannot publish permission"}}, 1},
        {"another error", true, "grant", {R"({"error": {"code": 100, "message": "Invalid parameter"}})"}, nullptr,
         {{"error", "Invalid parameter"}}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        make(row.sessionMayPublish ? Json::array({"publish_actions"}) : Json::array());
        // Scripted for every row, including those that must not ask; there the count of 0 below
        // shows that it went unused.
        sdk().script("permissions", Json{{"publish_actions", row.permission}});
        std::deque<std::string> answers(row.posts.begin(), row.posts.end());
        graph = [&](const Call& c) -> std::optional<Answer> {
            if (c.path != space || answers.empty()) return std::nullopt;
            Answer a = body(answers.front());
            answers.pop_front();
            return a;
        };
        std::vector<std::pair<Json, Json>> heard;
        facebook().ShareOnFeed("http://objects/chakra/4?cc=0.5", "chakra", space,
                               [&](const Json& result, const Json& error) { heard.push_back({result, error}); });
        settle();

        // Ends the test unless there was exactly one callback, because the first element is read
        // next.
        ASSERT_EQ(heard.size(), 1u);
        // Exactly one of result and error is set in each row, and the other is null.
        EXPECT_EQ(heard[0].first, row.result);
        EXPECT_EQ(heard[0].second, row.error);
        EXPECT_EQ(permissionRequests(), row.permissionAsked);
        // The posts sent must match the scripted answers in number: two for the row refused twice,
        // none for the player's refusal.
        EXPECT_EQ(requests(), std::vector<std::string>(row.posts.size(), "POST " + space));
        for (const auto& c : calls) {
            if (c.path != space) continue;
            EXPECT_EQ(c.param("fb:explicitly_shared"), "true");
            // The second argument of ShareOnFeed becomes the name of the parameter that carries
            // the object's address, query part included.
            EXPECT_EQ(c.param("chakra"), "http://objects/chakra/4?cc=0.5");
            EXPECT_EQ(c.param("access_token"), TOKEN);
        }
    }

    // Without `next` the same roads report nothing, and still post.
    make(Json::array());
    // Answers each post with success. The session starts without the permission, so one request
    // for it comes before the single post.
    graph = [&](const Call& c) -> std::optional<Answer> {
        return c.path == space ? std::optional<Answer>(body(posted)) : std::nullopt;
    };
    facebook().ShareOnFeed("http://objects/chakra/4", "chakra", space);
    settle();
    EXPECT_EQ(permissionRequests(), 1);
    EXPECT_EQ(requests(), std::vector<std::string>{"POST " + space});
}

// Both calls open a game-request dialog for the one friend; they differ in message and action
// type.
TEST_F(FacebookConnectTest, SilverRequestsSendTheirFixedTextsToOneFriend) {
    // The current player has to exist before the calls, as his setting supplies the object_id
    // expected in both dialogs.
    GameStorage::getInstance().playerStorage()->createCurrentPlayer(
        Json{{"id", 101}, {"setting", {{"facebook_silver_object_id", "silver-object-9"}}}});
    auto friend_ = std::make_shared<PlayerVO>();
    friend_->facebook_id("100200300");
    // The amount passed is 75 while the expected message names 50 coins: the texts are constants
    // and do not follow the argument.
    facebook().sentSilverOnWall(friend_, 75);
    facebook().askSilverOnWall(friend_, 75);
    settle();

    const auto& dialogs = sdk().gameRequests();
    // The dialogs are recorded in call order, the sending one first. Both are indexed below, so a
    // wrong count ends the test here.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0]["message"], "I am sending you 50 silver coins. TAMBU!");
    EXPECT_EQ(dialogs[0]["action_type"], "send");
    EXPECT_EQ(dialogs[1]["message"], "Wish you good zelvo, please send me silver for even better zelvo");
    EXPECT_EQ(dialogs[1]["action_type"], "askfor");
    for (const auto& d : dialogs) {
        EXPECT_EQ(d["title"], "Send this friend silver coins");
        // The recipient is an array even for a single friend.
        EXPECT_EQ(d["to"], Json::array({"100200300"}));
        EXPECT_EQ(d["object_id"], "silver-object-9");
        EXPECT_EQ(d["data"], "");
    }
}

}  // namespace
}  // namespace zelvo::test
