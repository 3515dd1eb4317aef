// The one-shot social-network requests: the game-request dialogs, the pages of invitable
// friends, the permission check and the permission request, on the SDK stand-in with a scripted
// Graph.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/Facebook/SocialFixture.h"
#include "storage/player/PlayerVO.h"
#include "utils/Facebook/FacebookRequests/AskForAppRequest.h"
#include "utils/Facebook/FacebookRequests/FBCheckPermission.h"
#include "utils/Facebook/FacebookRequests/FBFriends.h"
#include "utils/Facebook/FacebookRequests/FBFriendsForScores.h"
#include "utils/Facebook/FacebookRequests/InviteFriend.h"
#include "utils/Facebook/FacebookRequests/LoginBox.h"
#include "utils/Facebook/FacebookRequests/SendAmuletOnWall.h"
#include "utils/Facebook/FacebookRequests/SendAppRequest.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo::test {
namespace {

class FacebookRequestsTest : public SocialFixture {
protected:
    // A Graph page of invitable friends with these ids and, when given, an "after" cursor.
    static std::string page(const std::vector<std::string>& ids, const std::string& after = "") {
        // Starts as an array so that an empty id list still gives "data": [] and not null.
        Json data = Json::array();
        for (const auto& id : ids)
            data.push_back({{"id", id}, {"name", "Friend " + id}, {"picture", {{"data", {{"url", "http://p/" + id}}}}}});
        Json answer{{"data", data}};
        // Without a cursor the "paging" key is left out entirely, which is the shape the "no
        // cursors" row needs.
        if (!after.empty()) answer["paging"] = {{"cursors", {{"before", "b"}, {"after", after}}}};
        return answer.dump();
    }
    // Keeps order and repeats, so a comparison also checks the sequence. Each entry must hold a
    // string "id".
    static std::vector<std::string> idsOf(const Json& entries) {
        std::vector<std::string> ids;
        for (const auto& e : entries) ids.push_back(e["id"]);
        return ids;
    }
    // Replaces the fixture's graph function for every later request. A request to any other path
    // gets no answer and stays held, so a test that strays to another endpoint sees no callback.
    // The text is captured by value because the function outlives this call.
    void answerEveryPage(const std::string& text) {
        graph = [text](const Call& c) -> std::optional<Answer> {
            if (c.path == "me/invitable_friends") return body(text);
            return std::nullopt;
        };
    }
};

// Runs seven ways of opening a game-request dialog through three scripted outcomes, 21 runs in
// all. Each run checks the fields the SDK received and that exactly one answer came back, after
// the starting call had returned.
TEST_F(FacebookRequestsTest, DialogsHandTheSdkTheirFieldsAndAnswerEachOutcomeOnce) {
    std::vector<std::string> fifty;
    for (int i = 1; i <= 50; ++i) fifty.push_back("fb-" + std::to_string(i));
    auto friend_ = std::make_shared<PlayerVO>();
    friend_->facebook_id("fb-77");
    // The id is set on the class and not on the application object, so it stays in force across
    // the make() calls below. The invite row expects it as the dialog's data.
    FacebookConnect::APP_ID("app-4242");
    auto amulet = [](const Json& record) { return std::make_shared<StoreItem>(record); };
    using Start = std::function<void(GameRequestDialog::Callback)>;
    // The expected fields are Json so that a row can tell an empty string from null: the defaults
    // of SendAppRequest give a title of "", while an invite gives null.
    struct Row {
        const char* name;
        Start start;
        Json message, title, data, to;
        const char* action;
        Json object;
    };
    const std::vector<Row> rows = {
        {"send to fifty",
         [&](auto next) { SendAppRequest::start(next, fifty, "obj-1", "Free silver!", "Silver", "free_silver=1"); },
         "Free silver!", "Silver", "free_silver=1", Json(fifty), "send", "obj-1"},
        {"send with defaults", [&](auto next) { SendAppRequest::start(next, {"fb-1"}, "obj-1", "Hi"); }, "Hi", "", "",
         Json::array({"fb-1"}), "send", "obj-1"},
        {"ask the first of fifty", [&](auto next) { AskForAppRequest::start(next, fifty, "obj-2", "Please", "Ask"); },
         "Please", "Ask", "", Json::array({"fb-1"}), "askfor", "obj-2"},
        {"talisman",
         [&](auto next) {
             // The item's description becomes the message, its name the title and its
             // facebook_object_id the object. The only recipient is the friend's facebook_id,
             // fb-77.
             SendAmuletOnWall::start(friend_, amulet({{"name", "Lotus"}, {"description", "A lotus"},
                                                      {"facebook_object_id", "obj-3"}}), "d", next);
         },
         "A lotus", "Lotus", "d", Json::array({"fb-77"}), "send", "obj-3"},
        {"talisman, empty description",
         [&](auto next) {
             // An empty description counts like a missing one: both fall back to the fixed
             // talisman sentence. The next row also lacks the object id, and null is expected
             // there.
             SendAmuletOnWall::start(friend_, amulet({{"name", "Lotus"}, {"description", ""}, {"facebook_object_id", "o"}}),
                                     "", next);
         },
         "I am sending you a talisman", "Lotus", "", Json::array({"fb-77"}), "send", "o"},
        {"talisman, no description",
         [&](auto next) { SendAmuletOnWall::start(friend_, amulet({{"name", "Lotus"}}), "", next); },
         "I am sending you a talisman", "Lotus", "", Json::array({"fb-77"}), "send", nullptr},
        {"invite",
         [&](auto next) {
             // An invite's callback takes no arguments, so this adapter passes the marker "called"
             // to fit the two-argument form the other rows share. It copies next because the call
             // comes later, from the loop.
             InviteFriend::start("invite-token-9", [next] { next(Json("called"), Json()); });
         },
         "Play with me!", nullptr, "app-4242", Json::array({"invite-token-9"}), "turn", nullptr},
    };
    // Runs parallel to rows by index, with only the last, index 6, true. A row added or moved
    // above needs the same change here, or it is checked by the wrong branch.
    const bool isInvite[] = {false, false, false, false, false, false, true};
    for (const char* outcome : {"finished", "cancelled", "failed"}) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            SCOPED_TRACE(std::string(row.name) + ", " + outcome);
            // A fresh application per run gives a fresh SDK record and exclusion list. The checks
            // for exactly one game request and exactly one excluded token depend on it.
            make(Json::array());
            // The code 17 shows up only when the outcome is "failed"; a cancelled dialog reports
            // its own code.
            sdk().script("gameRequest", Json{{"outcome", outcome}, {"code", 17}, {"message", "no network"}});
            std::vector<std::pair<Json, Json>> heard;
            row.start([&](const Json& result, const Json& error) { heard.push_back({result, error}); });
            EXPECT_TRUE(heard.empty()) << "never inside the call";
            settle();

            ASSERT_EQ(sdk().gameRequests().size(), 1u);
            const Json& d = sdk().gameRequests()[0];
            EXPECT_EQ(d["message"], row.message);
            EXPECT_EQ(d["title"], row.title);
            EXPECT_EQ(d["data"], row.data);
            // AskForAppRequest gets all fifty ids but addresses only the first, fb-1, whereas
            // SendAppRequest passes on the whole list.
            EXPECT_EQ(d["to"], row.to);
            EXPECT_EQ(d["action_type"], row.action);
            EXPECT_EQ(d["object_id"], row.object);
            // The options and the flag are the same for every kind of dialog, so they are no part
            // of the row.
            EXPECT_EQ(d["options"], Json::array({"", ""}));
            EXPECT_EQ(d["flag"], true);

            ASSERT_EQ(heard.size(), 1u);
            // This branch comes before the outcome is looked at: an invite calls back and excludes
            // its token whether the dialog finished, was cancelled or failed.
            if (isInvite[i]) {
                EXPECT_EQ(heard[0].first, "called");
                EXPECT_EQ(facebook().exclude_invitable_ids(), std::vector<std::string>{"invite-token-9"});
            } else if (std::string(outcome) == "finished") {
                // A finished dialog answers with the recipients under "results" and a null error.
                // For the first row that is all fifty ids.
                EXPECT_EQ(heard[0].first, (Json{{"results", row.to}}));
                EXPECT_TRUE(heard[0].second.is_null());
            } else {
                EXPECT_TRUE(heard[0].first.is_null());
                const Json& e = heard[0].second;
                EXPECT_EQ(e["error"], std::string(outcome) == "cancelled" ? GameRequestDialog::CANCELLED
                                                                         : GameRequestDialog::FAILED);
                // Cancelling gives 4201 in place of the scripted 17, while a failure passes 17
                // through. Exactly one of result and error is null in these rows.
                EXPECT_EQ(e["code"], std::string(outcome) == "cancelled" ? 4201 : 17);
                EXPECT_FALSE(e["message"].get<std::string>().empty());
            }
        }
    }
    // Clears the class-wide id again so that later tests in this process do not inherit it.
    FacebookConnect::APP_ID("");
}

// Of three invites two carry a callback, so two calls are expected even though every dialog is
// cancelled. The empty token still gets its callback but adds nothing to the exclusion list.
TEST_F(FacebookRequestsTest, InvitesListTheirTokensEvenTwiceAndAnEmptyTokenNever) {
    sdk().script("gameRequest", Json{{"outcome", "cancelled"}});
    int calls = 0;
    facebook().inviteFriend("tok-a", [&] { ++calls; });
    facebook().inviteFriend("tok-a");
    facebook().inviteFriend("", [&] { ++calls; });
    settle();
    EXPECT_EQ(calls, 2);
    // The list does not merge repeats: inviting tok-a twice leaves two entries.
    EXPECT_EQ(facebook().exclude_invitable_ids(), (std::vector<std::string>{"tok-a", "tok-a"}));
}

TEST_F(FacebookRequestsTest, DialogsAreHeldOnlyByTheSdkAndNoAnswerOutlivesIt) {
    // The shared pointer that start() returns is gone once this statement ends, so a weak pointer
    // that is still valid proves another owner. The null callback also shows that a caller may go
    // without an answer.
    std::weak_ptr<SendAppRequest> held = SendAppRequest::start(nullptr, {"fb-1"}, "o", "m");
    EXPECT_FALSE(held.expired()) << "the SDK's answer holds it";
    settle();
    EXPECT_TRUE(held.expired()) << "dropped once answered";

    int heard = 0;
    // The delay puts the answer at 500 ms, after the application is destroyed. Advancing by 1000
    // then passes the moment it would have come, so a count of 0 means it was dropped and not
    // merely pending.
    sdk().script("gameRequest", Json{{"delayMs", 500}});
    SendAppRequest::start([&](const Json&, const Json&) { ++heard; }, {"fb-1"}, "o", "m");
    app.reset();
    rt.advance(1000);
    EXPECT_EQ(heard, 0);
}

// The facade keeps one "after" cursor for invitable friends. Only a call with useAfter set sends
// that cursor and stores the next one from the answer.
TEST_F(FacebookRequestsTest, InvitableFriendsPageThroughTheSharedCursorOnlyWhenAsked) {
    facebook().addToExcludeInvitable("t-x");
    facebook().addToExcludeInvitable("t-y");
    facebook().invitableFriendsAfterKey("cursor-0");
    // An empty askedAfter matches both a missing parameter and an empty one, since param() returns
    // "" for a name it does not find.
    struct Row {
        const char* name;
        bool useAfter;
        std::string answer;
        const char* askedAfter;
        const char* cursorAfter;
    };
    const std::vector<Row> rows = {
        {"first page, cursor untouched", false, page({"t-1", "t-2"}, "cursor-1"), "", "cursor-0"},
        {"paging on", true, page({"t-1", "t-2"}, "cursor-1"), "cursor-0", "cursor-1"},
        {"paging on, no cursors", true, page({"t-1"}), "cursor-0", "cursor-0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row must start from cursor-0: the second row moves the shared cursor to cursor-1,
        // which the third would otherwise send.
        facebook().invitableFriendsAfterKey("cursor-0");
        // The record of Graph calls grows over the whole test, so it is emptied to let each row
        // count its own single request.
        calls.clear();
        answerEveryPage(row.answer);
        std::shared_ptr<FBFriends> done;
        facebook().getInvitableFriends(300, [&](const std::shared_ptr<FBFriends>& r) { done = r; }, row.useAfter);
        settle();
        ASSERT_TRUE(done);
        ASSERT_TRUE(done->result());
        EXPECT_TRUE(done->error().is_null());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, "GET");
        EXPECT_EQ(calls[0].path, "me/invitable_friends");
        EXPECT_EQ(calls[0].param("limit"), "300");
        // The excluded tokens travel as one comma-separated value, in the order they were added.
        EXPECT_EQ(calls[0].param("exclude_ids"), "t-x,t-y");
        EXPECT_EQ(calls[0].param("after"), row.askedAfter);
        EXPECT_EQ(calls[0].param("fields"), "picture.width(60).height(60).type(album),name,id");
        EXPECT_EQ(calls[0].param("access_token"), TOKEN);
        // In the first row the answer does offer cursor-1, yet the shared cursor stays at cursor-0
        // because paging was off.
        EXPECT_EQ(facebook().invitableFriendsAfterKey(), row.cursorAfter);
    }
}

// Takes over the transport so that the test decides when and how each request is answered. That
// leaves room to change the exclusion list between request and reply, and to feed in raw failures.
TEST_F(FacebookRequestsTest, InvitableFriendsLeaveOutWhoWasInvitedMeanwhileAndReportFailures) {
    graph = [](const Call&) { return std::optional<Answer>(); };  // held
    std::vector<Call> held;
    std::shared_ptr<FBFriends> done;
    std::vector<platform::device::SocialSdk::TransportReply> replies;
    // Replaces the transport installed by make(), so from here the fixture's calls and graph play
    // no part. Nothing is answered until the test invokes a stored reply.
    sdk().transport([&](const std::string& method, const std::string& url, const Sdk::Params& params,
                        Sdk::TransportReply reply) {
        held.push_back({method, url, params});
        replies.push_back(reply);
    });
    facebook().getInvitableFriends(20, [&](const std::shared_ptr<FBFriends>& r) { done = r; });
    settle();
    ASSERT_EQ(replies.size(), 1u);
    // The request has already gone out, so its exclude_ids could not name t-2. Only filtering
    // against the current list when the reply arrives turns t-1, t-2, t-3 into t-1, t-3.
    facebook().addToExcludeInvitable("t-2");  // invited while the page was under way
    replies[0](200, page({"t-1", "t-2", "t-3"}), "");
    settle();
    ASSERT_TRUE(done && done->result());
    EXPECT_EQ(idsOf(*done->result()), (std::vector<std::string>{"t-1", "t-3"}));

    struct Failure {
        const char* name;
        int status;
        std::string body, error;
        int code;
    };
    // Failures without a Graph error record get local negative codes: -2 when the transport fails,
    // -3 when the body is not JSON. A Graph error keeps its own code, here 190.
    const std::vector<Failure> failures = {
        {"unreachable", 0, "", "Couldn't connect to server", -2},
        {"Graph error", 400, R"({"error": {"code": 190, "message": "Invalid OAuth access token."}})", "", 190},
        {"no JSON", 502, "<html>", "", -3},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // Dropping the previous result keeps an earlier row's answer from satisfying the checks of
        // this one.
        done.reset();
        replies.clear();
        facebook().invitableFriendsAfterKey("keep");
        facebook().getInvitableFriends(20, [&](const std::shared_ptr<FBFriends>& r) { done = r; });
        settle();
        ASSERT_EQ(replies.size(), 1u);
        replies[0](f.status, f.body, f.error);
        settle();
        ASSERT_TRUE(done);
        EXPECT_FALSE(done->result());
        EXPECT_EQ(done->error()["code"], f.code);
        // A failed page leaves the shared cursor where it was, so the same page can be asked for
        // again.
        EXPECT_EQ(facebook().invitableFriendsAfterKey(), "keep");
    }
    // A page whose list holds something else than records keeps only the records.
    done.reset();
    replies.clear();
    facebook().getInvitableFriends(20, [&](const std::shared_ptr<FBFriends>& r) { done = r; });
    settle();
    // The number, the null and the bare string "t-10" are dropped. The record with only an id
    // survives, so name and picture are not required.
    replies[0](200, R"({"data": [7, null, {"id": "t-9"}, "t-10"]})", "");
    settle();
    ASSERT_TRUE(done && done->result());
    EXPECT_EQ(idsOf(*done->result()), std::vector<std::string>{"t-9"});
}

// The score board passes its own cursor in and gets the next one back in the page. It can
// therefore page independently of the cursor the facade shares with the invite list.
TEST_F(FacebookRequestsTest, ScoreBoardPagesAreRowsWithTheirOwnCursorAndFailuresCallNobody) {
    facebook().addToExcludeInvitable("t-2");
    facebook().invitableFriendsAfterKey("shared");
    answerEveryPage(page({"t-1", "t-2", "t-3"}, "next-9"));
    std::vector<FBFriendsForScores::Page> pages;
    facebook().getInvitableFriendsForScores("mine-4", [&](const FBFriendsForScores::Page& p) { pages.push_back(p); }, 20);
    settle();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].param("after"), "mine-4");
    EXPECT_EQ(calls[0].param("limit"), "20");
    EXPECT_EQ(calls[0].param("exclude_ids"), "t-2");
    // Neither the request with mine-4 nor the answer with next-9 touches the shared cursor.
    EXPECT_EQ(facebook().invitableFriendsAfterKey(), "shared");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_TRUE(pages[0].data);
    // Three friends arrive and the excluded t-2 is left out, so two rows remain and index 1 is
    // t-3.
    ASSERT_EQ(pages[0].data->size(), 2u);
    const auto& row = *(*pages[0].data)[1];
    EXPECT_EQ(row.facebookId(), "t-3");
    EXPECT_EQ(row.name(), "Friend t-3");
    EXPECT_EQ(row.avatar(), "http://p/t-3");
    EXPECT_FALSE(row.hasId()) << "an invitation row";
    EXPECT_EQ(pages[0].after, "next-9");

    pages.clear();
    // The error comes with status 200, so it can only be recognised by its body. The callback is
    // not called at all, and a caller must not wait for it to learn of a failure.
    answerEveryPage(R"({"error": {"code": 1, "message": "unknown"}})");
    facebook().getInvitableFriendsForScores("", [&](const FBFriendsForScores::Page& p) { pages.push_back(p); });
    settle();
    EXPECT_TRUE(pages.empty());
}

// The check looks for a reason to say no. A listed status other than "granted" for a requested
// name refuses, while a name not listed, a failed request or an answer without a list counts as
// granted.
TEST_F(FacebookRequestsTest, PermissionCheckAnswersOnceByTheListedStatuses) {
    struct Row {
        const char* name;
        std::vector<std::string> names;
        // Doubles as the expected number of requests: an empty value means that none may be sent.
        std::optional<Answer> answer;  // none: no request expected
        bool granted;
    };
    const std::vector<Row> rows = {
        {"no names", {}, {}, false},
        {"granted", {"user_likes"}, body(R"({"data": [{"permission": "user_likes", "status": "granted"}]})"), true},
        {"declined", {"user_likes"}, body(R"({"data": [{"permission": "user_likes", "status": "declined"}]})"), false},
        {"expired", {"user_likes"}, body(R"({"data": [{"permission": "user_likes", "status": "expired"}]})"), false},
        {"not listed", {"user_likes"}, body(R"({"data": [{"permission": "email", "status": "declined"}]})"), true},
        {"the second name declined", {"email", "user_likes"},
         body(R"({"data": [{"permission": "email", "status": "granted"}, {"permission": "user_likes", "status": "no"}]})"),
         false},
        {"failed", {"user_likes"}, unreachable(), true},
        {"no list", {"user_likes"}, body(R"({"summary": 1})"), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        graph = [&](const Call&) { return row.answer; };
        std::vector<bool> heard;
        FBCheckPermission::start([&](bool granted) { heard.push_back(granted); }, row.names);
        // With no names the answer is false and arrives inside start() itself, before the loop
        // runs. The check after settle() then confirms that no second answer follows.
        if (!row.answer) {
            EXPECT_EQ(heard, std::vector<bool>{false}) << "at once";
        }
        settle();
        EXPECT_EQ(heard, std::vector<bool>{row.granted});
        ASSERT_EQ(calls.size(), row.answer ? 1u : 0u);
        if (row.answer) {
            EXPECT_EQ(calls[0].method + " " + calls[0].path, "GET me/permissions");
        }
    }
}

// A login box listens for both permission events, answers on the first and then removes both
// listeners. Afterwards another permission request must not reach its callback.
TEST_F(FacebookRequestsTest, LoginBoxAnswersTheFirstPermissionEventOnly) {
    struct Row {
        const char* scope;
        const char* outcome;
        Json sdkError;  // the SDK's failure, as its settings give it
        Json result;
        Json error;
    };
    const Json refused{{"code", 200}, {"message", "Permissions error"}};
    // The expected result follows the scope string alone: "user_likes, email" splits into two
    // records and an empty scope gives an empty list. A refusal changes only the error, which
    // stays an empty object unless the SDK supplies both code and message.
    const std::vector<Row> rows = {
        {"user_likes", "grant", refused, Json::parse(R"([{"permission": "user_likes", "status": "granted"}])"),
         Json::object()},
        {"user_likes, email", "refuse", refused,
         Json::parse(R"([{"permission": "user_likes", "status": "granted"}, {"permission": "email", "status": "granted"}])"),
         refused},
        {"user_likes", "refuse", Json{{"code", 200}}, Json::parse(R"([{"permission": "user_likes", "status": "granted"}])"),
         Json::object()},
        {"user_likes", "refuse", Json{{"message", "no code"}},
         Json::parse(R"([{"permission": "user_likes", "status": "granted"}])"), Json::object()},
        {"", "grant", Json::object(), Json::array(), Json::object()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.scope) + " " + row.outcome + " " + row.sdkError.dump());
        // Starts every row with a session that holds no permissions and with an SDK that has no
        // listeners left from the row before.
        make(Json::array());
        sdk().script("permissions", Json{{"user_likes", row.outcome}});
        sdk().script("permissionError", row.sdkError);
        std::vector<std::pair<Json, Json>> heard;
        LoginBox::start(row.scope, [&](const Json& result, const Json& error) { heard.push_back({result, error}); });
        settle();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].first, row.result);
        EXPECT_EQ(heard[0].second, row.error) << "the SDK's code and message, only when it gives both";
        // Raises another permission event after the box has answered; a listener still attached
        // would make the count 2.
        sdk().requestPermissions("email", false);
        settle();
        EXPECT_EQ(heard.size(), 1u) << "a later event calls nobody";
        // Only one of the two events fired, so checking both shows that the listener for the other
        // one is removed as well.
        EXPECT_FALSE(sdk().hasEventListener(Sdk::PERMISSION_UPDATED));
        EXPECT_FALSE(sdk().hasEventListener(Sdk::PERMISSION_FAILED));
    }
}

}  // namespace
}  // namespace zelvo::test
