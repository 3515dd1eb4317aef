// SocketIoClient against the real socket.io 0.9 server of the stand-in server, on 127.0.0.1.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/net/SocketIoClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"

namespace platform::net {
namespace {

using core::ClockKind;
using core::Runtime;
using json::Json;
using testsupport::DevServer;
using testsupport::EventLog;
using testsupport::kEventDeadlineMs;
using testsupport::waitUntil;

// The events handed to each EventLog in these tests. Several checks rest on a count of zero, such
// as no CONNECT_ERROR, or on the log holding a single entry, so a type has to stand in this list
// for those checks to mean anything.
const std::vector<std::string> kWatched = {SocketIoClient::CONNECT,
                                           SocketIoClient::CLOSE,
                                           SocketIoClient::DISCONNECT,
                                           SocketIoClient::IO_ERROR,
                                           SocketIoClient::SECURITY_ERROR,
                                           SocketIoClient::CONNECT_ERROR,
                                           "zelvo_reel_win",
                                           "big_win"};

class SocketIoLiveTest : public ::testing::Test {
  protected:
    // The server is shared between tests, so heartbeat times, a pending refusal or the record of
    // ended clients must not carry over from one test to the next.
    void SetUp() override { live("POST", "reset"); }
    void TearDown() override {
        // The client goes before the reset. The other way round, the end of its connection could
        // land in the state just cleared, and later tests expect exactly one ended client.
        client->dispose();
        live("POST", "reset");
    }

    DevServer::Json live(const std::string& method, const std::string& name,
                         const DevServer::Json& body = DevServer::Json::object()) {
        return server.control(method, "live/" + name, body);
    }
    // One of the server's waits ("wait?...", "wait-clients?..."), given the event deadline.
    DevServer::Json liveWait(const std::string& request) {
        // The request must already carry a query, since the time-out is joined on with "&":
        // "wait-clients?count=0" becomes "live/wait-clients?count=0&timeoutMs=...". The call
        // itself is given 5 s more than the server's wait, so that a wait that runs out still
        // comes back as an answer.
        return server.control("GET", "live/" + request + "&timeoutMs=" + std::to_string(kEventDeadlineMs),
                              DevServer::Json::object(), kEventDeadlineMs + 5000);
    }
    // The events the server received, once it has `count` of `name`.
    DevServer::Json received(const std::string& name, int count = 1) {
        // A fatal ASSERT cannot stand in a function that returns a value, so a failed wait is only
        // recorded here and the caller goes on with whatever events came. Callers that index the
        // list check its size first.
        auto answer = liveWait("wait?name=" + name + "&count=" + std::to_string(count));
        EXPECT_TRUE(answer["ok"].get<bool>()) << name << " x" << count << " did not reach the server";
        return answer["events"];
    }
    // Searches from the newest entry back. The result is null when no such event was logged or its
    // data is not a Json. It points into the log's own entry, so read it before the log takes in
    // more events.
    const Json* lastArgs(const std::string& type) {
        for (auto it = log.entries().rbegin(); it != log.entries().rend(); ++it) {
            if (it->type == type) return std::any_cast<Json>(&it->data);
        }
        return nullptr;
    }

    DevServer& server = DevServer::shared();
    Runtime rt{ClockKind::Real};
    // The order of these members matters: the address needs server.port(), and the log is built on
    // *client. Destruction runs in reverse, so the log goes before the fixture lets go of its
    // client.
    std::shared_ptr<SocketIoClient> client =
        std::make_shared<SocketIoClient>("127.0.0.1:" + std::to_string(server.port()));
    EventLog log{*client, kWatched};
};

TEST_F(SocketIoLiveTest, ConnectsAndReceivesAPushedEventWithNestedArgument) {
    client->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
    EXPECT_EQ(live("GET", "clients")["clients"].size(), 1u);

    // Text beyond ASCII, a negative fraction and an object inside a list inside an object, so that
    // a loss at any depth shows in the comparison below.
    Json payload = Json::parse(
        R"({"user_id":77,"zelvo":{"firstReal":3,"secondReal":[1,{"deep":{"text":"Grüße ✓","n":-2.5}}]}})");
    EXPECT_EQ(live("POST", "emit",
                   {{"name", "zelvo_reel_win"}, {"args", DevServer::Json::array({payload})}})["clients"],
              1);
    ASSERT_TRUE(log.waitFor(rt, "zelvo_reel_win"));
    const Json* args = lastArgs("zelvo_reel_win");
    ASSERT_TRUE(args);
    // The event's data is the whole argument list, so the single payload is expected inside an
    // array of one.
    EXPECT_EQ(*args, Json::array({payload}));
    EXPECT_EQ(log.count(SocketIoClient::CONNECT_ERROR) + log.count(SocketIoClient::IO_ERROR), 0u);
}

TEST_F(SocketIoLiveTest, SentArgumentArrivesAsJsonText) {
    client->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
    // Json(text) makes a JSON string holding this text; it does not parse it. The server must
    // therefore see one string argument with the same characters, not an object.
    const std::string text =
        R"({"to_user_id":5,"callback":"chan_request_response_test","zelvo":{"a":[1,2]}})";
    ASSERT_TRUE(client->emit("chain_request", Json(text)));
    auto events = received("chain_request");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0]["args"].size(), 1u);
    ASSERT_TRUE(events[0]["args"][0].is_string());
    EXPECT_EQ(events[0]["args"][0].get<std::string>(), text);
}

TEST_F(SocketIoLiveTest, HeartbeatsKeepTheConnectionPastTheHeartbeatTimeOut) {
    // The server beats every 200 ms, each beat after the answer to the last, and drops a client
    // that leaves a beat unanswered for 2 s; the client gives up after 2 s without a packet.
    live("POST", "heartbeat", {{"interval", 0.2}, {"timeout", 2}});
    client->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
    // Fifteen beats answered take at least 3 s, longer than either time-out. The server is asked
    // now and then while the loop runs, since the client answers on it.
    std::int64_t nextLook = 0;
    int answered = 0;
    ASSERT_TRUE(waitUntil(
        rt,
        [&] {
            if (log.count(SocketIoClient::CLOSE) > 0) return true;  // lost: told below
            if (rt.nowMs() < nextLook) return false;
            // At most one look every 100 ms; nextLook starts at 0, so the first comes at once.
            nextLook = rt.nowMs() + 100;
            const auto clients = live("GET", "clients")["clients"];
            // With no client or more than one the count falls back to 0, so the wait goes on and
            // an empty list is never indexed.
            answered = clients.size() == 1 ? clients[0]["heartbeats"].get<int>() : 0;
            return answered >= 15;
        },
        kEventDeadlineMs, "fifteen heartbeats answered"));
    // The wait also ends on a CLOSE, so its success alone proves nothing. A connection lost after
    // nine beats would show here as 9 against 15.
    EXPECT_GE(answered, 15);
    EXPECT_TRUE(client->connected());
    EXPECT_EQ(log.count(SocketIoClient::CLOSE), 0u);
    EXPECT_EQ(live("GET", "clients")["clients"].size(), 1u);
    // Still usable both ways.
    ASSERT_TRUE(client->emit("big_win", Json(R"({"silver":100})")));
    received("big_win");
}

TEST_F(SocketIoLiveTest, DroppedByTheServerThenReconnectsOnTheSameObject) {
    client->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
    live("POST", "drop");
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CLOSE));
    // Checked without another wait: DISCONNECT must already be in the log when the wait for CLOSE
    // ends.
    EXPECT_EQ(log.count(SocketIoClient::DISCONNECT), 1u);
    EXPECT_FALSE(client->connected());

    // A new attempt on the same object: the listeners registered before hear the next event.
    client->connect();
    // The log still holds the first CONNECT, so the wait asks for two; asking for one would be met
    // at once by the old entry.
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT, 2));
    live("POST", "emit", {{"name", "big_win"}, {"args", Json::parse(R"([{"user_id":3,"silver":500}])")}});
    ASSERT_TRUE(log.waitFor(rt, "big_win"));
    EXPECT_EQ(*lastArgs("big_win"), Json::parse(R"([{"user_id":3,"silver":500}])"));
    EXPECT_EQ(live("GET", "clients")["connections"], 2);
}

TEST_F(SocketIoLiveTest, ConnectionCutWithoutGoodbyeCloses) {
    client->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
    // Unlike the plain drop, a cut sends no disconnect packet, so CLOSE must come without
    // DISCONNECT.
    live("POST", "drop", {{"how", "cut"}});
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CLOSE));
    EXPECT_EQ(log.count(SocketIoClient::DISCONNECT), 0u);
    client->connect();
    EXPECT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT, 2));
}

TEST_F(SocketIoLiveTest, RefusedHandshakeReportsConnectErrorAndTheNextAttemptConnects) {
    // One refusal only: the first handshake uses it up and the second connect() on the same object
    // gets through.
    live("POST", "refuse", {{"count", 1}});
    client->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT_ERROR));
    EXPECT_EQ(log.count(SocketIoClient::CONNECT), 0u);
    EXPECT_EQ(client->state(), SocketIoClient::State::Closed);
    client->connect();
    EXPECT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
}

TEST_F(SocketIoLiveTest, NobodyListeningReportsConnectError) {
    // Nothing listens on port 1 of the loopback.
    auto gone = std::make_shared<SocketIoClient>("127.0.0.1:1");
    EventLog goneLog{*gone, kWatched};
    gone->connect();
    ASSERT_TRUE(goneLog.waitFor(rt, SocketIoClient::CONNECT_ERROR));
    // A failed attempt reports itself once; a CLOSE or IO_ERROR beside the CONNECT_ERROR would
    // make this 2.
    EXPECT_EQ(goneLog.entries().size(), 1u);
}

TEST_F(SocketIoLiveTest, CloseSaysGoodbyeToTheServer) {
    client->connect();
    ASSERT_TRUE(log.waitFor(rt, SocketIoClient::CONNECT));
    client->close();
    // The test does not run the loop between close() and this wait, so the goodbye must not depend
    // on a later turn of rt.
    auto gone = liveWait("wait-clients?count=0");
    EXPECT_TRUE(gone["clients"].empty());
    ASSERT_EQ(gone["ended"].size(), 1u);
    EXPECT_EQ(gone["ended"][0]["reason"], "booted");  // the server read our "0::"
    // The condition never holds, so the loop runs for the full 200 ms. That gives a late CLOSE
    // time to show up before the count is taken: a close asked for by our own side reports none.
    rt.waitFor([] { return false; }, 200);
    EXPECT_EQ(log.count(SocketIoClient::CLOSE), 0u);
}

TEST_F(SocketIoLiveTest, ClientThatGoesWhileConnectedSaysGoodbye) {
    auto leaving = std::make_shared<SocketIoClient>("127.0.0.1:" + std::to_string(server.port()));
    bool connected = false;
    // The listener captures only the flag. Capturing the shared pointer would keep the client
    // alive past leaving.reset(), and the goodbye under test would not be sent.
    leaving->addEventListener(SocketIoClient::CONNECT, [&] { connected = true; });
    leaving->connect();
    ASSERT_TRUE(waitUntil(rt, [&] { return connected; }));
    leaving.reset();
    auto answer = liveWait("wait-clients?count=0");
    EXPECT_TRUE(answer["ok"].get<bool>());
    ASSERT_EQ(answer["ended"].size(), 1u);
    EXPECT_EQ(answer["ended"][0]["reason"], "booted");
}

}  // namespace
}  // namespace platform::net
