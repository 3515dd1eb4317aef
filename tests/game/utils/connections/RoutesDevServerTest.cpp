// Both HTTP routes over the platform's HTTP client against the stand-in server on 127.0.0.1.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "platform/net/HttpClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/Log.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;
using testsupport::waitUntil;

constexpr const char* TOKEN = "tok-devserver-0002";

// Runs on the real clock, since the answers come over a socket. The transport, the API base and
// the player's token are reached through program-wide state, so what SetUp sets TearDown has to
// undo.
class RoutesDevServerTest : public ::testing::Test {
protected:
    DevServer& server = DevServer::shared();
    Runtime rt{ClockKind::Real};
    // Built from rt, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    platform::net::HttpClient client{rt};

    void SetUp() override {
        server.reset();
        // install hands back the transport that was in place before; it is kept so that TearDown
        // can put it back.
        previousTransport_ = HttpTransport::install(nullptr);
        previousBase_ = HTTPConnect::serverPath();
        HTTPConnect::serverPath(server.url("/api/"));
        MainServerVars::user().auth_key(TOKEN);
    }
    void TearDown() override {
        // Held answers are let go before the wait. A command whose answer is held stays in the
        // queue, so in the other order the wait would run to its deadline.
        server.release();
        EXPECT_TRUE(waitUntil(rt, [] { return HTTPConnect::connect().queued() == 0; }, testsupport::kEventDeadlineMs, "an empty command queue"));
        HTTPConnect::connect().resonseParser().removeEventListeners();
        HttpTransport::install(previousTransport_);
        HTTPConnect::serverPath(previousBase_);
        MainServerVars::user().auth_key("");
    }

    // The keys of the recorded pairs, in order; the token is checked by comparison only.
    static std::vector<std::string> keys(const Json& pairs) {
        // Each pair is a two-element array of name and value. The list therefore keeps the
        // request's order and any repeated name, which an object keyed by name would lose.
        std::vector<std::string> out;
        for (const auto& p : pairs) out.push_back(p[0].get<std::string>());
        return out;
    }
    static std::string value(const Json& pairs, const std::string& key) {
        // The first pair with the name wins. The marker returned below tells a missing parameter
        // from one sent with an empty value.
        for (const auto& p : pairs)
            if (p[0] == key) return p[1].get<std::string>();
        return "<absent>";
    }

private:
    std::shared_ptr<HttpTransport> previousTransport_;
    std::string previousBase_;
};

TEST_F(RoutesDevServerTest, PresetGetCarriesItsQueryAndHandsOverTheAnswer) {
    server.addRule({{"path", "/api/vadar"}, {"action", "answer"}, {"body", {{"data", {{"win", 30}}}}}});
    std::optional<ResponseEnvelope> answer;
    ServerFactory::getInstance()
        .createByPreset(PresetEnums::SPIN_SLOT)
        ->addParam("direction", 1)
        .addParam("chain_user_id", 0)
        .setOnSuccess([&](const ResponseEnvelope& e) { answer = e; })
        .start();
    ASSERT_TRUE(waitUntil(rt, [&] { return answer.has_value(); }, testsupport::kEventDeadlineMs, "the spin answer"));
    EXPECT_EQ(answer->data(), (Json{{"win", 30}}));

    const Json got = server.requests("/api/vadar");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["method"], "GET");
    // The route's own two parameters come first, then the caller's in the order they were added.
    EXPECT_EQ(keys(got[0]["query"]), (std::vector<std::string>{"access_token", "cc", "direction", "chain_user_id"}));
    // EXPECT_EQ would print both values on a mismatch; a comparison inside EXPECT_TRUE prints just
    // the expression.
    EXPECT_TRUE(value(got[0]["query"], "access_token") == TOKEN);
    EXPECT_EQ(value(got[0]["query"], "direction"), "1");
    // A parameter of 0 has to reach the server and not be dropped as if it were unset.
    EXPECT_EQ(value(got[0]["query"], "chain_user_id"), "0");
}

TEST_F(RoutesDevServerTest, PresetPostSendsItsFormEncodedOnce) {
    server.addRule({{"path", "/api/comments"}, {"action", "answer"}, {"body", {{"data", true}}}});
    bool done = false;
    ServerFactory::getInstance()
        .createByPreset(PresetEnums::FEEDBACK_SEND)
        ->addParam("message", "Nice game & more = fun")
        .setOnSuccess([&](const ResponseEnvelope&) { done = true; })
        .start();
    ASSERT_TRUE(waitUntil(rt, [&] { return done; }, testsupport::kEventDeadlineMs, "the feedback answer"));
    const Json got = server.requests("/api/comments");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["method"], "POST");
    // A preset sent by POST carries all its pairs, the token included, in the body, so nothing may
    // be left on the URL.
    EXPECT_EQ(got[0]["rawQuery"], "");
    EXPECT_EQ(keys(got[0]["form"]), (std::vector<std::string>{"access_token", "cc", "message"}));
    EXPECT_EQ(value(got[0]["form"], "message"), "Nice game & more = fun");
    // The decoded form alone would not show how a space was written. The raw body pins it to %20
    // instead of a plus sign, and rules out a second encoding, which would turn %20 into %2520.
    EXPECT_NE(got[0]["rawBody"].get<std::string>().find("message=Nice%20game%20%26%20more%20%3D%20fun"),
              std::string::npos);
}

TEST_F(RoutesDevServerTest, Status500IsRetriedWithTheSameCacheBusterThenFails) {
    server.addRule({{"path", "/api/vadar"}, {"action", "answer"}, {"status", 500}, {"body", "Internal error"}});
    std::optional<Json> failure;
    bool succeeded = false;
    ServerFactory::getInstance()
        .createByPreset(PresetEnums::SPIN_SLOT)
        ->setOnSuccess([&](const ResponseEnvelope&) { succeeded = true; })
        .setOnFail([&](const Json& f) { failure = f; })
        .start();
    ASSERT_TRUE(waitUntil(rt, [&] { return failure.has_value(); }, testsupport::kEventDeadlineMs, "the spin's failure"));
    // Both fields carry the status; the text of the error body does not reach the failure handler.
    EXPECT_EQ(*failure, (Json{{"error", 500}, {"message", 500}}));
    EXPECT_FALSE(succeeded);
    const Json got = server.requests("/api/vadar");
    // One first attempt and two retries. The equal cc values below show that a retry repeats the
    // request's parameters and does not draw a new cache buster.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(value(got[1]["query"], "cc"), value(got[0]["query"], "cc"));
    EXPECT_EQ(value(got[2]["query"], "cc"), value(got[0]["query"], "cc"));
}

TEST_F(RoutesDevServerTest, HeldCommandHoldsTheQueueUntilItsAnswerComes) {
    server.addRule({{"path", "/api/users/7"}, {"action", "hold"}, {"times", 1}});
    server.addRule({{"path", "/api/users/7"}, {"action", "answer"}, {"body", {{"data", {{"id", 7}}}}}});
    server.addRule({{"path", "/api/chakras"}, {"action", "answer"}, {"body", {{"data", Json::array()}}}});
    std::vector<std::string> heard;
    auto& router = HTTPConnect::connect().resonseParser();
    // The command pointer is captured by value because the loop variable is gone after its turn,
    // while all listeners share the one list by reference.
    for (const char* command : {ServerRequest::USER_BY_ID, ServerRequest::CHAKRAS})
        router.addEventListener(command, [&heard, command] { heard.push_back(command); });

    // Both commands are handed over at once, so any wait between them is the queue's doing and not
    // the test's.
    ServerRequest().newRequest(ServerRequest::USER_BY_ID, Json{{"id", 7}});
    ServerRequest().newRequest(ServerRequest::CHAKRAS);
    const Json held = server.waitForRequests("/api/users/7", 1, "held");
    // rfind with position 0 is a prefix test. The raw query starts with an ampersand, and the
    // parsed keys below show that it adds no empty pair.
    EXPECT_EQ(held[0]["rawQuery"].get<std::string>().rfind("&access_token=", 0), 0u);
    EXPECT_EQ(keys(held[0]["query"]), (std::vector<std::string>{"access_token", "cc", "id"}));
    // Nothing else goes out while the first command waits for its answer.
    rt.runPosted();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(HTTPConnect::connect().inFlight(), ServerRequest::USER_BY_ID);
    // The count includes the command in flight: one waiting for its answer and one not yet sent
    // make 2.
    EXPECT_EQ(HTTPConnect::connect().queued(), 2u);
    EXPECT_TRUE(server.requests("/api/chakras").empty());

    EXPECT_EQ(server.release("/api/users/7"), 1);
    ASSERT_TRUE(waitUntil(rt, [&] { return heard.size() == 2; }, testsupport::kEventDeadlineMs, "both answer events"));
    // The events come in the order of sending, since the second command goes out after the first
    // is answered.
    EXPECT_EQ(heard, (std::vector<std::string>{ServerRequest::USER_BY_ID, ServerRequest::CHAKRAS}));
}

TEST_F(RoutesDevServerTest, LogArrivesAsAPostWithTheTokenOnTheUrl) {
    server.addRule({{"path", "/api/logs"}, {"action", "answer"}, {"body", {{"data", nullptr}}}});
    Log::sendLogToServer(Log::CATEGORY_CLIENT, "a text", "RESOURCES", 5);
    // The log call is given no callback here, so its arrival is read from the server's record.
    const Json got = server.waitForRequests("/api/logs", 1, "answered");
    EXPECT_EQ(got[0]["method"], "POST");
    EXPECT_EQ(keys(got[0]["query"]), (std::vector<std::string>{"access_token"}));
    EXPECT_TRUE(value(got[0]["query"], "access_token") == TOKEN);
    // The token travels twice, on the URL and again as the first pair of the form.
    EXPECT_EQ(keys(got[0]["form"]),
              (std::vector<std::string>{"access_token", "cc", "message", "category", "type", "priority"}));
    // The message is sent as JSON text, so the quotation marks are part of the value: a text
    // becomes "a text".
    EXPECT_EQ(value(got[0]["form"], "message"), "\"a text\"");
    EXPECT_EQ(value(got[0]["form"], "priority"), "5");
}

}  // namespace
}  // namespace zelvo
