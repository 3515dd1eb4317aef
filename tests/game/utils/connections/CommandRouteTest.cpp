// The command route on a scripted transport: one command at a time in the order given, each
// answer handled by a fresh handler and announced under the command's name; failures, the log
// command and the gate of outgoing live events.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/utils/connections/RecordingResponse.h"
#include "game/utils/connections/RouteFixture.h"
#include "Zelvo.h"
#include "platform/display/Director.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/connections/Log.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/connections/serverBridges/ResponseUserInfo.h"

namespace zelvo {
namespace {

using platform::core::Event;
using platform::json::Json;
using platform::net::HttpMethod;

// Commands sent through ServerRequest end up in fake, numbered from 0 in the order they were sent.
// A request stays in flight until the test answers or fails it by that number, and the commands
// behind it are not in fake until then, so the count shows how far the queue has moved.
class CommandRouteTest : public test::RouteFixture {
protected:
    // A reference to the router the route itself announces on, so listeners added here hear the
    // route's answers.
    ServerResponses& router = HTTPConnect::connect().resonseParser();

    // The answer events heard, as "COMMAND" in order.
    std::vector<std::string> heard;
    // The listener writes down the event's own type, so a test sees the name the answer was
    // announced under and not the one it subscribed with.
    void listen(const std::string& command) {
        router.addEventListener(command, [this](Event& e) { heard.push_back(e.type()); });
    }
    std::string sentUrl(std::size_t i) const { return fake->request(i).url; }
};

// The id both fills the path and stays in the query. The URL ends in "?&" while the variables
// travel in the request's separate query list. The cc value differs between requests, so it is
// read back from the request and not written out.
TEST_F(CommandRouteTest, CommandGoesToItsPathWithTheVariablesOnAnAmpersandQuery) {
    ServerRequest().newRequest(ServerRequest::USER_BY_ID, Json{{"id", 42}});
    ASSERT_EQ(fake->count(), 1u);
    const auto& sent = fake->request(0);
    EXPECT_EQ(sent.method, HttpMethod::Get);
    EXPECT_EQ(sent.url, std::string(BASE) + "users/42?&");
    EXPECT_EQ(shown(sent.query), "access_token=<token>&cc=" + value(sent.query, "cc") + "&id=42");
}

TEST_F(CommandRouteTest, PathsOfTheTable) {
    struct Case {
        const char* command;
        Json vars;
        const char* path;
    };
    // Variables fill the path: shop_id 3 gives stores/3. A value is percent-encoded on the way in,
    // so the slash in "t 9/x" becomes %2F and does not start a new path segment. Null variables
    // serve as well as an empty object.
    const Case cases[] = {
        {ServerRequest::CHAKRAS_OPENED, Json::object(), "chakras/opened-chakras"},
        {ServerRequest::STORE_SILVER, Json{{"platform", "android"}, {"shop_id", 3}}, "stores/3"},
        {ServerRequest::TRANSACTION_GIFT_ACCEPT, Json{{"transaction_id", "t 9/x"}}, "transactions/accept/t%209%2Fx"},
        {ServerRequest::SOUND_OFF, nullptr, "sounds/off"},
        {ServerRequest::PAYMENT_CHECK_STATUS_BUY_ITEM, Json{{"id", 8}}, "payments/check-status/8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const std::size_t before = fake->count();
        ServerRequest().newRequest(c.command, c.vars);
        ASSERT_EQ(fake->count(), before + 1);
        EXPECT_EQ(sentUrl(before), std::string(BASE) + c.path + "?&");
        // Without this answer the next case's command would wait in the queue and the count would
        // not grow.
        fake->answer(before, 200, "{}");
    }
}

// The caller's cc replaces the route's value where it stands, in second place, so the query holds
// one cc and not two.
TEST_F(CommandRouteTest, ParameterNamedLikeAVariableTakesItsPlace) {
    ServerRequest().newRequest(ServerRequest::SEND_SILVER, Json{{"cc", "mine"}, {"to_user_id", 4}, {"silver", 50}});
    EXPECT_EQ(shown(fake->request(0).query), "access_token=<token>&cc=mine&to_user_id=4&silver=50");
}

// No slash is put between base and path: "api" and "chakras" run together as "apichakras". A
// server path therefore has to end in its own slash.
TEST_F(CommandRouteTest, RouteAppendsToTheBaseAsItIs) {
    HTTPConnect::serverPath("http://127.0.0.1:9/api");
    ServerRequest().newRequest(ServerRequest::CHAKRAS);
    EXPECT_EQ(sentUrl(0), "http://127.0.0.1:9/apichakras?&");
}

TEST_F(CommandRouteTest, SecondCommandIsSentOnlyAfterTheFirstAnswerReachedEveryListener) {
    std::vector<std::size_t> sentWhileHeard;
    // Each listener notes how many requests were out when it was called. Both must note 1: had the
    // second command left between the two calls, the list would read 1, 2.
    for (int i = 0; i < 2; ++i)
        router.addEventListener(ServerRequest::CHAKRAS, [&] { sentWhileHeard.push_back(fake->count()); });
    ServerRequest().newRequest(ServerRequest::CHAKRAS);
    ServerRequest().newRequest(ServerRequest::CHAKRAS_CURRENT);
    EXPECT_EQ(fake->count(), 1u);
    EXPECT_EQ(HTTPConnect::connect().inFlight(), ServerRequest::CHAKRAS);
    fake->answer(0, 200, R"({"data": []})");
    EXPECT_EQ(sentWhileHeard, (std::vector<std::size_t>{1, 1}));
    ASSERT_EQ(fake->count(), 2u);
    EXPECT_EQ(sentUrl(1), std::string(BASE) + "chakras/current?&");
}

// MUSIC_ON is sent from inside the handling of answer 0, when SOUND_ON is already queued. It joins
// the end, so request 1 is sounds/on and request 2 is musics/on.
TEST_F(CommandRouteTest, CommandSentWhileAnAnswerIsHandledWaitsBehindTheQueue) {
    router.addEventListener(ServerRequest::CHAKRAS, [] { ServerRequest().newRequest(ServerRequest::MUSIC_ON); });
    ServerRequest().newRequest(ServerRequest::CHAKRAS);
    ServerRequest().newRequest(ServerRequest::SOUND_ON);
    fake->answer(0, 200, "{}");
    fake->answer(1, 200, "{}");
    ASSERT_EQ(fake->count(), 3u);
    EXPECT_EQ(sentUrl(1), std::string(BASE) + "sounds/on?&");
    EXPECT_EQ(sentUrl(2), std::string(BASE) + "musics/on?&");
}

TEST_F(CommandRouteTest, IoErrorOnTheFirstOfThreeStillSendsTheRestInOrder) {
    listen(ServerRequest::CHAKRAS);
    listen(ServerRequest::CHAKRAS_CURRENT);
    listen(ServerRequest::CHAKRAS_OPENED);
    std::vector<Json> failures;
    ServerRequest().newRequest(ServerRequest::CHAKRAS, Json::object(), [&](const Json& f) { failures.push_back(f); });
    ServerRequest().newRequest(ServerRequest::CHAKRAS_CURRENT);
    ServerRequest().newRequest(ServerRequest::CHAKRAS_OPENED);
    // The failure alone moves the queue: the count goes from 1 to 2 with no answer given. The
    // failed command is not announced, so heard holds just the other two names, and its callback
    // gets the transport's code and text as error and message.
    fake->fail(0, 7, "Couldn't connect to server");
    ASSERT_EQ(fake->count(), 2u);
    EXPECT_EQ(sentUrl(1), std::string(BASE) + "chakras/current?&");
    fake->answer(1, 200, "{}");
    ASSERT_EQ(fake->count(), 3u);
    EXPECT_EQ(sentUrl(2), std::string(BASE) + "chakras/opened-chakras?&");
    fake->answer(2, 200, "{}");
    EXPECT_EQ(heard, (std::vector<std::string>{ServerRequest::CHAKRAS_CURRENT, ServerRequest::CHAKRAS_OPENED}));
    EXPECT_EQ(failures, (std::vector<Json>{Json{{"error", 7}, {"message", "Couldn't connect to server"}}}));
}

TEST_F(CommandRouteTest, AnswerThatIsNoJsonObjectIsDroppedAndTheQueueMovesOn) {
    listen(ServerRequest::CHAKRAS);
    int failures = 0;
    ServerRequest().newRequest(ServerRequest::CHAKRAS, Json::object(), [&](const Json&) { ++failures; });
    ServerRequest().newRequest(ServerRequest::CHAKRAS);
    // "[]" is valid JSON but no object, so it is treated as a failure: the callback runs and no
    // event is sent. The second command has the same name and is heard, which shows the listener
    // is still in place.
    fake->answer(0, 200, "[]");
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(fake->count(), 2u);
    fake->answer(1, 200, "{}");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CommandRouteTest, ListenerThatThrowsDoesNotHoldTheQueue) {
    router.addEventListener(ServerRequest::CHAKRAS, [] { throw std::runtime_error("listener broke"); });
    ServerRequest().newRequest(ServerRequest::CHAKRAS);
    ServerRequest().newRequest(ServerRequest::CHAKRAS_CURRENT);
    // The exception travels out through the transport's answer call to whoever made it, yet by
    // then the second request has already been sent.
    EXPECT_THROW(fake->answer(0, 200, "{}"), std::runtime_error);
    EXPECT_EQ(fake->count(), 2u);
}

TEST_F(CommandRouteTest, StatusReachesOneHandlerAndTheBodyAnother) {
    std::vector<std::shared_ptr<test::RecordingResponse>> made;
    // kind() puts in a new handler factory for the command and returns the one it replaced. This
    // factory keeps every handler it makes, so the test can tell which one received which calls.
    auto previous = ServerResponses::kind(ServerRequest::BUY_PACKAGE, [&made] {
        made.push_back(std::make_shared<test::RecordingResponse>());
        return made.back();
    });
    std::shared_ptr<BaseResponse> announced;
    router.addEventListener(ServerRequest::BUY_PACKAGE, [&](Event& e) {
        announced = *e.dataAs<std::shared_ptr<BaseResponse>>();
    });
    ServerRequest().newRequest(ServerRequest::BUY_PACKAGE, Json{{"id", 5}});
    EXPECT_EQ(sentUrl(0), std::string(BASE) + "stores/buy-package/5?&");
    // A 403 with a JSON object as its body is an answer and not a failure: the status goes to the
    // first handler, the body to a second, and the second is the one announced.
    fake->answer(0, 403, R"({"data": {"error": "not enough silver"}})");
    // The factory refers to the local vector, so it is taken out before the first ASSERT that
    // follows, which would leave the test at once on failure.
    ServerResponses::kind(ServerRequest::BUY_PACKAGE, previous);

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->calls, (std::vector<std::string>{"userHeader 403"}));
    EXPECT_EQ(made[1]->calls, (std::vector<std::string>{"parse", "parseResponse"}));
    EXPECT_EQ(announced, made[1]);
}

TEST_F(CommandRouteTest, EveryListenerOfTheNameHearsTheFirstAnswer) {
    std::vector<std::shared_ptr<BaseResponse>> got;
    // The second listener is added while request 0 is already in flight and still hears its
    // answer. Both get the same handler object, although the second command asked for id 11: the
    // event goes by name and does not tell whose request was answered.
    for (int i = 0; i < 2; ++i) {
        router.addEventListener(ServerRequest::USER_BY_ID, [&](Event& e) {
            got.push_back(*e.dataAs<std::shared_ptr<BaseResponse>>());
        });
        ServerRequest().newRequest(ServerRequest::USER_BY_ID, Json{{"id", 10 + i}});
    }
    fake->answer(0, 200, R"({"data": {"id": 10}})");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_TRUE(std::dynamic_pointer_cast<ResponseUserInfo>(got[0]));
}

// A sender's own answer: the callback hears the answer of its request only, after the handler
// ran and the listeners heard the event; the context reaches both handlers of that request; a
// failed request calls the failure callback and not the answer callback.
TEST_F(CommandRouteTest, ASenderHearsItsOwnAnswerAndGivesItsHandlersAContext) {
    // One entry for each handler the factory makes. An answered request makes two, the first for
    // the status and the second for the body.
    struct Made {
        std::shared_ptr<test::RecordingResponse> handler;
        std::string context;  // "" when the handler got none
    };
    std::vector<Made> made;
    class ContextResponse : public test::RecordingResponse {
    public:
        std::vector<Made>* made = nullptr;
        void userHeader(int status) override {
            RecordingResponse::userHeader(status);
            note();
        }
        void parse(const ResponseEnvelope& e) override {
            RecordingResponse::parse(e);
            note();
        }
        // Writes to the newest entry, which is right because each handler is used before the next
        // one is made. The pointer form of any_cast gives null when the context holds no
        // std::string, where the reference form would throw.
        void note() {
            const auto* text = std::any_cast<std::string>(&context());
            made->back().context = text ? *text : "";
        }
    };
    auto previous = ServerResponses::kind(ServerRequest::STORES_AMULET_ACTIVATE, [&made] {
        auto h = std::make_shared<ContextResponse>();
        h->made = &made;
        // The "?" stays only if neither userHeader nor parse ran on this handler, which keeps that
        // case apart from "", a handler that ran without a context.
        made.push_back({h, "?"});
        return h;
    });
    std::vector<std::string> order;
    int events = 0;
    router.addEventListener(ServerRequest::STORES_AMULET_ACTIVATE, [&] {
        ++events;
        order.push_back("event");
    });
    std::vector<std::shared_ptr<BaseResponse>> own;
    std::vector<Json> failures;
    // The context is taken as std::string, so that is the type stored; any_cast matches the exact
    // type, and a bare literal kept as const char* would not be found by note().
    const auto activate = [&](int id, std::string context) {
        ServerRequest().newRequest(
            ServerRequest::STORES_AMULET_ACTIVATE, Json{{"id", id}}, [&failures](const Json& f) { failures.push_back(f); },
            [&own, &order](const std::shared_ptr<BaseResponse>& h) {
                order.push_back("own");
                own.push_back(h);
            },
            std::move(context));
    };
    // The three commands become requests 0, 1 and 2. Request 0 has no callbacks and no context, so
    // its answer may show up only as an event.
    ServerRequest().newRequest(ServerRequest::STORES_AMULET_ACTIVATE, Json{{"id", 1}});  // another sender's
    activate(2, "mine");
    activate(3, "failing");

    fake->answer(0, 200, R"({"data": {"id": 1}})");
    EXPECT_TRUE(own.empty());
    fake->answer(1, 200, R"({"data": {"id": 2}})");
    fake->fail(2);
    ServerResponses::kind(ServerRequest::STORES_AMULET_ACTIVATE, previous);

    EXPECT_EQ(events, 2);  // every answer event, whoever sent the command
    ASSERT_EQ(own.size(), 1u);
    // Answer 0 gives "event", answer 1 gives "event" and then "own", and the failure of request 2
    // adds nothing here.
    EXPECT_EQ(order, (std::vector<std::string>{"event", "event", "own"}));
    // The handlers: another sender's status and body, then this sender's, both with its context;
    // the failed request made none.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[0].context, "");
    EXPECT_EQ(made[1].context, "");
    EXPECT_EQ(made[2].handler->calls, (std::vector<std::string>{"userHeader 200"}));
    EXPECT_EQ(made[2].context, "mine");
    EXPECT_EQ(made[3].handler->calls, (std::vector<std::string>{"parse", "parseResponse"}));
    EXPECT_EQ(made[3].context, "mine");
    // The sender's callback is handed the handler that parsed the body, not the one that saw the
    // status.
    EXPECT_EQ(own[0], made[3].handler);
    EXPECT_EQ(made[3].handler->payload, (Json{{"id", 2}}));
    ASSERT_EQ(failures.size(), 1u);
}

TEST_F(CommandRouteTest, ScoreBoardNextPageLink) {
    struct Case {
        Json vars;
        std::string url;
        std::string params;  // after the token and the cache-buster
    };
    // A non-empty href is used as the whole URL, and the other variables, such as x, are dropped.
    // A link that already has a query gets "&" after it, one without gets "?&". An empty href is
    // no link: the command's own path is used and href goes out as a plain variable. The scheme is
    // matched without regard to case and sent as it was written.
    const Case cases[] = {
        {nullptr, std::string(BASE) + "scores/get-scores-day?&", ""},
        {Json{{"href", ""}}, std::string(BASE) + "scores/get-scores-day?&", "href="},
        {Json{{"href", "http://127.0.0.1:9/api/scores/get-scores-day?page=2"}, {"x", 1}},
         "http://127.0.0.1:9/api/scores/get-scores-day?page=2&", ""},
        {Json{{"href", "HTTP://127.0.0.1:9/api/scores/get-scores-day"}}, "HTTP://127.0.0.1:9/api/scores/get-scores-day?&",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::size_t before = fake->count();
        ServerRequest().newRequest(ServerRequest::SCORES_DAILY, c.vars);
        ASSERT_EQ(fake->count(), before + 1);
        EXPECT_EQ(sentUrl(before), c.url);
        const auto& query = fake->request(before).query;
        // The first two pairs are the token and cc; this check has to stop the test before begin()
        // + 2 could run past a shorter list.
        ASSERT_GE(query.size(), 2u);
        EXPECT_EQ(shown(platform::net::Params(query.begin() + 2, query.end())), c.params);
        fake->answer(before, 200, "{}");
    }
}

TEST_F(CommandRouteTest, LinkToAnotherPlaceIsRefusedWithALogAndTheTokenGoesNowhere) {
    for (const std::string link : {"http://127.0.0.1:10/api/scores?page=2", "https://127.0.0.1:9/api/scores",
                                   "http://127.0.0.1:9@127.0.0.2:9/api/scores", "http://127.0.0.2:9/api/scores",
                                   "//127.0.0.1:9/api/scores", "scores?page=2"}) {
        SCOPED_TRACE(link);
        rt.advance(Log::SAME_MESSAGE_INTERVAL_MS);  // each refusal logs: records of one message go once a minute
        const std::size_t before = fake->count();
        int failures = 0;
        ServerRequest().newRequest(ServerRequest::SCORES_WEEKLY, Json{{"href", link}}, [&](const Json&) { ++failures; });
        ASSERT_EQ(fake->count(), before + 1);
        // The one request made is the log entry; the link itself is not requested.
        EXPECT_EQ(sentUrl(before), std::string(BASE) + "logs");
        EXPECT_NE(value(fake->request(before).form, "message").find("NextPageLinkRefused"), std::string::npos);
        // Posted work is run before the failure callback is counted.
        rt.runPosted();
        EXPECT_EQ(failures, 1);
        // The log entry holds the queue like any other command, so it is answered before the next
        // link is tried.
        fake->answer(before, 200, "{}");
    }
}

TEST_F(CommandRouteTest, LogIsAPostWithTheTokenOnTheUrlAndInTheForm) {
    // This factory must not be called: it fails the test if the route makes a handler for the
    // log's answer. It still returns a handler, since the factory has to yield one.
    auto previous = ServerResponses::kind(ServerRequest::LOG, [] {
        ADD_FAILURE() << "a handler was made for the answer of LOG";
        return std::make_shared<BaseResponse>();
    });
    listen(ServerRequest::LOG);
    Log::sendLogToServer(Log::CATEGORY_SERVER_RESPONSE, Json{{"message", "SpinError"}, {"response", {{"error", 500}}}},
                         Log::TYPE_RESPONSE, 5);
    Log::sendLogToServer(Log::SOCKET, "UserOnline {}", Log::TYPE_RESPONSE);
    // The second log entry waits for the answer to the first.
    ASSERT_EQ(fake->count(), 1u);
    const auto& sent = fake->request(0);
    EXPECT_EQ(sent.method, HttpMethod::Post);
    EXPECT_EQ(sent.url, std::string(BASE) + "logs");
    EXPECT_EQ(shown(sent.query), "access_token=<token>");
    EXPECT_EQ(shown(sent.form),
              "access_token=<token>&cc=" + value(sent.form, "cc") +
                  R"(&message={"message":"SpinError","response":{"error":500}}&category=SERVER&type=RESPONSE&priority=5)");
    fake->answer(0, 200, R"({"data": null})");
    ASSERT_EQ(fake->count(), 2u);
    // A message given as plain text is written as JSON too, hence the quotes around it. No
    // priority was given for this entry, and it goes out as 10.
    EXPECT_EQ(value(fake->request(1).form, "message"), R"("UserOnline {}")");
    EXPECT_EQ(value(fake->request(1).form, "priority"), "10");
    // A 500 with an unreadable body is no different for a log entry: nothing is announced under
    // LOG.
    fake->answer(1, 500, "not json");
    EXPECT_TRUE(heard.empty());
    ServerResponses::kind(ServerRequest::LOG, previous);
}

TEST_F(CommandRouteTest, LogHidesTheTokensInItsMessage) {
    // The social network's token as the launch parameters give it, and as the facade holds it
    // after a login on the device.
    platform::display::Director director{rt, 1100, 724};
    Zelvo app{director};
    if (!app.facebook()) app.initGameClasses();
    ASSERT_TRUE(app.facebook());
    app.facebook()->access_token("fb-session-secret");
    // The launch token is kept in a static setting, so its old value is saved here and put back
    // once the message has been sent.
    const std::string previous = MainServerVars::FB_ACCESS_TOKEN();
    MainServerVars::FB_ACCESS_TOKEN("fb-token-secret");
    Log::sendLogToServer(Log::CATEGORY_CLIENT,
                         Json{{"url", std::string("http://x/?access_token=") + TOKEN},
                              {"fb", "fb-token-secret"},
                              {"graph", "https://graph/me?access_token=fb-session-secret"}},
                         "CRASH", 8);
    MainServerVars::FB_ACCESS_TOKEN(previous);
    // Three tokens are replaced: the player's own, the launch parameter's and the one the facade
    // holds. Each becomes *** both as a whole value and inside a URL, and the text around it
    // stays.
    EXPECT_EQ(value(fake->request(0).form, "message"),
              R"({"url":"http://x/?access_token=***","fb":"***","graph":"https://graph/me?access_token=***"})");
}

TEST_F(CommandRouteTest, UnknownCommandSendsNothing) {
    ServerRequest().newRequest("USER_BY_NAME", Json{{"id", 1}});
    ServerRequest().newRequest("");
    EXPECT_EQ(fake->count(), 0u);
}

// The call sends an ordinary command through the same queue, with the id in both the path and the
// query.
TEST_F(CommandRouteTest, ChainInvitationAsksForTheChain) {
    ServerResponses::inviteToChainResponse(5);
    EXPECT_EQ(sentUrl(0), std::string(BASE) + "user-chains/5?&");
    EXPECT_EQ(value(fake->request(0).query, "id"), "5");
}

// The live channel's sender, writing down what it is given.
class RecordingSocket : public SoketIoClient {
public:
    std::vector<std::pair<std::string, Json>> sent;
    // Nothing is passed on, so the list shows exactly what came through the gate, in order.
    void sendRequest(const std::string& type, const Json& obj) override { sent.emplace_back(type, obj); }
};

TEST_F(CommandRouteTest, OnlyTheOutgoingLiveEventsPassTheGate) {
    auto socket = std::make_shared<RecordingSocket>();
    SoketConnect::socket(socket);
    const ServerRequest route;
    route.newSocketRequest("user_info", Json{{"user_id", 3}, {"platform", "android"}});
    route.newSocketRequest("chain_failure");
    route.newSocketRequest("chan_request_response_test", Json{{"status", 1}});
    route.newSocketRequest("user_online", Json{{"user_id", 3}});
    route.newSocketRequest("chain_request");
    route.newSocketRequest("chain_request", Json{{"to_user_id", 8}, {"callback", "other"}});
    route.newSocketRequest("zelvo_reel_win", Json{{"zelvo", {{"firstReal", 2}, {"secondReal", {{"x", 1}}}}}});
    SoketConnect::socket(nullptr);
    route.newSocketRequest("message", Json{{"message", "lost"}});  // no channel: dropped

    // Of the seven events sent while the channel was set, chan_request_response_test and
    // user_online are held back. An omitted object arrives as null, except for chain_request,
    // which gets an object with the callback name; the caller's own callback "other" is
    // overwritten, while to_user_id is kept.
    const std::vector<std::pair<std::string, Json>> expected{
        {"user_info", Json{{"user_id", 3}, {"platform", "android"}}},
        {"chain_failure", nullptr},
        {"chain_request", Json{{"callback", "chan_request_response_test"}}},
        {"chain_request", Json{{"to_user_id", 8}, {"callback", "chan_request_response_test"}}},
        {"zelvo_reel_win", Json{{"zelvo", {{"firstReal", 2}, {"secondReal", {{"x", 1}}}}}}},
    };
    EXPECT_EQ(socket->sent, expected);
    // Live events do not touch the HTTP route.
    EXPECT_EQ(fake->count(), 0u);
}

}  // namespace
}  // namespace zelvo
