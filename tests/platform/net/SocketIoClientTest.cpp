/*
 * Drives SocketIoClient through a scripted transport, so no socket is opened and the test itself
 * plays the server. The client's calls are recorded in a shared Wire, which also keeps the
 * callbacks it hands over; the fixture's helpers call these with answers, packets and channel
 * ends. The client reports through work posted to the runtime, so the helpers run that work before
 * a test looks at heard. A normal session goes connect, answer, opened, then the packet 1::, and
 * the virtual clock lets time-outs be checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/net/SocketIoClient.h"

using namespace platform::net;
using platform::core::ClockKind;
using platform::core::Event;
using platform::core::Runtime;
using platform::json::Json;

namespace {

// What the client asked of its transport, and the callbacks through which a test plays the server.
struct Wire {
    LiveAddress address;
    std::vector<std::string> gets;
    std::vector<std::string> opens;
    std::vector<std::string> sent;
    // Counts close() calls made by the client; a channel end played by the test does not raise it.
    int closes = 0;
    // Each get() overwrites this, and each open() overwrites channel. A test that wants to play a
    // late call from an earlier attempt must copy the callback first.
    LiveTransport::HttpDone answer;
    LiveTransport::ChannelHandlers channel;
};

// Records each call in the Wire and does nothing else, so nothing is answered until a test invokes
// a stored callback.
class ScriptedTransport : public LiveTransport {
  public:
    explicit ScriptedTransport(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
    void get(const LiveAddress& address, const std::string& target, HttpDone done) override {
        wire_->address = address;
        wire_->gets.push_back(target);
        wire_->answer = std::move(done);
    }
    void open(const LiveAddress&, const std::string& target, ChannelHandlers handlers) override {
        wire_->opens.push_back(target);
        wire_->channel = std::move(handlers);
    }
    void send(std::string text) override { wire_->sent.push_back(std::move(text)); }
    void close() override { ++wire_->closes; }

  private:
    // Shared with the fixture because the client owns the transport: the record must stay readable
    // after the client is gone.
    std::shared_ptr<Wire> wire_;
};

const char* const kReports[] = {SocketIoClient::CONNECT,        SocketIoClient::CLOSE,
                                SocketIoClient::DISCONNECT,     SocketIoClient::IO_ERROR,
                                SocketIoClient::SECURITY_ERROR, SocketIoClient::CONNECT_ERROR};

class SocketIoClientTest : public ::testing::Test {
  protected:
    // Time moves only through rt.advance(), so hour-long waits cost nothing and time-outs fall on
    // an exact millisecond.
    Runtime rt{ClockKind::Virtual};
    // Must stand before client: members are initialised in order, and make() hands wire to the
    // transport.
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    std::shared_ptr<SocketIoClient> client = make("127.0.0.1:8081");
    // Reports as "type" or "type:text"; server events as "name=<args JSON>".
    std::vector<std::string> heard;

    // Builds a client on the shared wire and subscribes to the six report types and three server
    // events. An event outside these lists, such as "unheard", leaves no trace in heard.
    std::shared_ptr<SocketIoClient> make(const std::string& address, SocketIoOptions options = {}) {
        auto c =
            std::make_shared<SocketIoClient>(address, options, std::make_unique<ScriptedTransport>(wire));
        for (const char* type : kReports) {
            c->addEventListener(type, [this, type](Event&) { heard.push_back(type); });
        }
        for (const char* name : {"zelvo_balance_change", "big_win", "close_chain"}) {
            c->addEventListener(name, [this, name](Event& e) {
                // The event carries its argument list as Json; "?" in heard would mean that the
                // payload was absent or of another type.
                const Json* args = e.dataAs<Json>();
                heard.push_back(std::string(name) + "=" + (args ? args->dump() : "?"));
            });
        }
        return c;
    }

    // Plays the HTTP reply to the latest handshake request, then runs the posted work so that its
    // effects are visible on return.
    void answer(int status, std::string body) {
        LiveTransport::HttpAnswer a;
        a.status = status;
        a.body = std::move(body);
        wire->answer(std::move(a));
        rt.runPosted();
    }
    void opened() {
        wire->channel.opened();
        rt.runPosted();
    }
    void server(const std::string& text) {
        wire->channel.message(text);
        rt.runPosted();
    }
    // Plays the end of the channel from the server's side. The default None stands for an orderly
    // end, other values for a transport error.
    void ended(TransportFailure failure = TransportFailure::None) {
        wire->channel.closed(failure, "reset by peer");
        rt.runPosted();
    }
    // Brings the client to the connected state and empties heard, so a test sees only what
    // follows. In the handshake text the first field is the session id, the second the heartbeat
    // time-out in seconds and the last the transports on offer.
    void connectFully(const std::string& handshake = "sid1:60:60:websocket,xhr-polling") {
        client->connect();
        answer(200, handshake);
        opened();
        server("1::");
        ASSERT_TRUE(client->connected());
        heard.clear();
    }
};

}  // namespace

TEST_F(SocketIoClientTest, HandshakeThenWebSocketThenConnect) {
    // The wall clock supplies the t parameter in milliseconds: 1700000000.25 s becomes
    // 1700000000250. A quarter is exact in binary, so no rounding enters.
    rt.setWallSeconds(1700000000.25);
    client->connect();
    EXPECT_EQ(client->state(), SocketIoClient::State::Handshaking);
    ASSERT_EQ(wire->gets, std::vector<std::string>{"/socket.io/1/?t=1700000000250"});
    EXPECT_EQ(wire->address.host, "127.0.0.1");
    EXPECT_EQ(wire->address.port, "8081");
    EXPECT_FALSE(wire->address.secure);

    answer(200, "Xy_z-1:60:60:websocket,xhr-polling");
    EXPECT_EQ(wire->opens, std::vector<std::string>{"/socket.io/1/websocket/Xy_z-1"});
    opened();
    EXPECT_TRUE(heard.empty());  // the channel is open, the session not yet accepted
    server("1::");
    EXPECT_EQ(heard, std::vector<std::string>{"connect"});
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(wire->sent.empty());  // the client says nothing of its own on connecting
}

TEST_F(SocketIoClientTest, FailedHandshakesReportConnectError) {
    struct Case {
        int status;
        const char* body;
        TransportFailure failure;
        const char* report;
    };
    // Covers refusal by status, a 200 whose body is no handshake, a handshake that does not offer
    // websocket, and failures below HTTP. Only a security failure gets a report type of its own.
    const Case cases[] = {
        {403, "handshake unauthorized", TransportFailure::None, "connectError"},
        {500, "handshake error", TransportFailure::None, "connectError"},
        {200, "<html>proxy</html>", TransportFailure::None, "connectError"},
        {200, "sid:60:60:xhr-polling,jsonp-polling", TransportFailure::None, "connectError"},
        {0, "", TransportFailure::Io, "connectError"},
        {0, "", TransportFailure::Security, "securityError"},
    };
    // One client serves all the cases, so each failed attempt must also leave it fit for the next
    // connect().
    for (const auto& c : cases) {
        heard.clear();
        wire->opens.clear();
        client->connect();
        LiveTransport::HttpAnswer a;
        a.failure = c.failure;
        a.status = c.status;
        a.body = c.body;
        wire->answer(std::move(a));
        rt.runPosted();
        EXPECT_EQ(heard, std::vector<std::string>{c.report}) << c.body;
        EXPECT_TRUE(wire->opens.empty()) << c.body;
        EXPECT_EQ(client->state(), SocketIoClient::State::Closed);
    }
}

TEST_F(SocketIoClientTest, ReportsArriveLaterSoListenersAddedAfterConnectHearThem) {
    // The live connection starts its attempt first and registers its listeners after.
    auto bad = std::make_shared<SocketIoClient>("no-port-here", SocketIoOptions{},
                                                std::make_unique<ScriptedTransport>(wire));
    // The address has no port, so the attempt fails without any request. The report is posted
    // rather than raised inside connect(), which gives the listener below time to register.
    bad->connect();
    std::vector<std::string> late;
    bad->addEventListener(SocketIoClient::CONNECT_ERROR, [&] { late.push_back("connectError"); });
    EXPECT_TRUE(late.empty());
    rt.runPosted();
    EXPECT_EQ(late, std::vector<std::string>{"connectError"});
    EXPECT_TRUE(wire->gets.empty());

    // A port must lie in 1 to 65535, host and port must both be present, and a second colon is
    // refused.
    for (const char* address : {"host:0", "host:70000", ":80", "host:", "a:b:80"}) {
        auto c = std::make_shared<SocketIoClient>(address, SocketIoOptions{},
                                                  std::make_unique<ScriptedTransport>(wire));
        bool failed = false;
        c->addEventListener(SocketIoClient::CONNECT_ERROR, [&] { failed = true; });
        c->connect();
        rt.runPosted();
        EXPECT_TRUE(failed) << address;
    }
    EXPECT_TRUE(wire->gets.empty());
}

TEST_F(SocketIoClientTest, HeartbeatsAreAnsweredAndSilenceClosesTheConnection) {
    connectFully("sid1:5:60:websocket");
    server("2::");
    EXPECT_EQ(wire->sent, std::vector<std::string>{"2::"});

    // Any packet counts as a sign of life; the time-out runs from the last one.
    rt.advance(4000);
    server("8::");
    // With a time-out of 5 s and the last packet at 4000 ms, the limit falls at 9000 ms. This step
    // reaches 8999, and the next millisecond closes the connection.
    rt.advance(4999);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(client->connected());
    rt.advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
    EXPECT_FALSE(client->connected());
    EXPECT_EQ(wire->closes, 1);
}

TEST_F(SocketIoClientTest, NoHeartbeatTimeoutWhenTheServerRunsWithoutHeartbeats) {
    // The heartbeat field is empty, which turns the time-out off instead of making it zero.
    connectFully("sid1::60:websocket");
    rt.advance(3600 * 1000);
    EXPECT_TRUE(client->connected());
    EXPECT_TRUE(heard.empty());
}

TEST_F(SocketIoClientTest, AttemptThatNeverConnectsTimesOut) {
    client->connect();
    // The handshake request is left unanswered; with default options the attempt is given up at
    // exactly 10000 ms.
    rt.advance(9999);
    EXPECT_TRUE(heard.empty());
    rt.advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"connectError"});
    EXPECT_EQ(wire->closes, 1);

    // Once connected, the connect time-out no longer applies.
    connectFully();
    rt.advance(20000);
    EXPECT_TRUE(client->connected());
}

TEST_F(SocketIoClientTest, ServerEventsArriveWithTheirArgumentLists) {
    connectFully();
    server(R"(5:::{"name":"zelvo_balance_change","args":[{"user_id":5,"zelvo":{"a":[1,{"b":null}]}}]})");
    server(R"(5:::{"name":"close_chain"})");
    server(R"(5:::{"name":"unheard","args":[1]})");
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  R"(zelvo_balance_change=[{"user_id":5,"zelvo":{"a":[1,{"b":null}]}}])", "close_chain=[]"}));

    // Several packets in one payload; a malformed one and one of another namespace are passed over.
    heard.clear();
    // U+FFFD in UTF-8. It frames each packet as mark, length, mark, packet, so the 33 bytes of one
    // are preceded by mark, 33, mark. The length lets the reader step over the broken packet and
    // still find the next.
    const std::string mark = "\xEF\xBF\xBD";
    std::string one = R"(5:::{"name":"big_win","args":[1]})";
    std::string broken = R"(5:::{"name":)";
    std::string other = R"(5::/chat:{"name":"big_win","args":[2]})";
    std::string two = R"(5:::{"name":"big_win","args":[3]})";
    std::string payload;
    for (const auto& p : {one, broken, other, two}) payload += mark + std::to_string(p.size()) + mark + p;
    server(payload);
    EXPECT_EQ(heard, (std::vector<std::string>{"big_win=[1]", "big_win=[3]"}));
}

TEST_F(SocketIoClientTest, EventsWithAnIdAreAcknowledged) {
    connectFully();
    server(R"(5:7::{"name":"big_win","args":[1]})");
    server(R"(5:8+::{"name":"big_win","args":[2]})");  // wants data back: nothing to give
    // A plain message is acknowledged as well, even though it reaches no listener here.
    server("3:9::text");
    EXPECT_EQ(wire->sent, (std::vector<std::string>{"6:::7", "6:::9"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"big_win=[1]", "big_win=[2]"}));
}

TEST_F(SocketIoClientTest, EmitSendsOneArgumentOnlyWhileConnected) {
    EXPECT_FALSE(client->emit("chain_request", Json("{}")));
    client->connect();
    answer(200, "sid1:60:60:websocket");
    opened();
    // An open channel is not enough: until 1:: arrives emit returns false and sends nothing, and
    // the refused event is not queued for later.
    EXPECT_FALSE(client->emit("chain_request", Json("{}")));
    EXPECT_TRUE(wire->sent.empty());

    server("1::");
    // Passed as a JSON string, this text goes out quoted and escaped inside args, while the parsed
    // object on the next emit goes out as an object.
    std::string text = R"({"to_user_id":5,"callback":"chan_request_response_test"})";
    EXPECT_TRUE(client->emit("chain_request", Json(text)));
    EXPECT_TRUE(client->emit("chakra_open", Json::parse(R"({"chakra_id":3})")));
    EXPECT_EQ(
        wire->sent,
        (std::vector<std::string>{
            R"(5:::{"name":"chain_request","args":["{\"to_user_id\":5,\"callback\":\"chan_request_response_test\"}"]})",
            R"(5:::{"name":"chakra_open","args":[{"chakra_id":3}]})"}));
}

TEST_F(SocketIoClientTest, ServerDisconnectThenReconnectOnTheSameObjectKeepsListeners) {
    connectFully();
    server("0::");
    // A disconnect by the server gives two reports in this order, so a listener for close alone
    // also learns of it.
    EXPECT_EQ(heard, (std::vector<std::string>{"disconnect", "close"}));
    EXPECT_EQ(client->state(), SocketIoClient::State::Closed);
    // Copied because the reconnect replaces wire->channel; the copy later plays the old transport.
    auto oldChannel = wire->channel;

    heard.clear();
    client->connect();
    EXPECT_EQ(wire->gets.size(), 2u);
    answer(200, "sid2:60:60:websocket");
    EXPECT_EQ(wire->opens.back(), "/socket.io/1/websocket/sid2");
    opened();
    server("1::");
    server(R"(5:::{"name":"big_win","args":[7]})");
    EXPECT_EQ(heard, (std::vector<std::string>{"connect", "big_win=[7]"}));

    // Late calls of the first channel's transport reach nobody.
    heard.clear();
    oldChannel.message(R"(5:::{"name":"big_win","args":[0]})");
    oldChannel.closed(TransportFailure::Io, "late");
    rt.runPosted();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(client->connected());
}

TEST_F(SocketIoClientTest, ChannelEndsAreReportedByState) {
    // Before "connect" the attempt failed; after it the connection closed.
    client->connect();
    answer(200, "sid1:60:60:websocket");
    opened();
    ended();
    EXPECT_EQ(heard, std::vector<std::string>{"ioError"});

    heard.clear();
    client->connect();
    answer(200, "sid1:60:60:websocket");
    // The channel ends here without ever having opened, and the failure kind still picks the
    // report.
    wire->channel.closed(TransportFailure::Security, "certificate");
    rt.runPosted();
    EXPECT_EQ(heard, std::vector<std::string>{"securityError"});

    connectFully();
    ended();
    EXPECT_EQ(heard, std::vector<std::string>{"close"});

    connectFully();
    // An error on a live connection is reported first and the close after it; the orderly end
    // above gave close alone.
    ended(TransportFailure::Io);
    EXPECT_EQ(heard, (std::vector<std::string>{"ioError", "close"}));
}

TEST_F(SocketIoClientTest, ErrorPacketEndsAnAttemptButOnlyTellsAConnection) {
    client->connect();
    answer(200, "sid1:60:60:websocket");
    opened();
    server("7:::1+0");
    EXPECT_EQ(heard, std::vector<std::string>{"ioError"});
    EXPECT_EQ(client->state(), SocketIoClient::State::Closed);

    connectFully();
    // The same kind of packet that ended the attempt above only raises a report here, and the
    // session goes on.
    server("7:::2");
    EXPECT_EQ(heard, std::vector<std::string>{"ioError"});
    EXPECT_TRUE(client->connected());
}

TEST_F(SocketIoClientTest, CloseSaysGoodbyeAndReportsNothing) {
    connectFully();
    client->close();
    EXPECT_EQ(wire->sent, std::vector<std::string>{"0::"});
    EXPECT_EQ(wire->closes, 1);
    // Neither the channel's end nor 100 s of silence, well past the 60 s heartbeat limit, may
    // bring a report after the caller's own close().
    ended();
    rt.advance(100000);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(client->emit("big_win", Json(1)));
}

TEST_F(SocketIoClientTest, ConnectDuringAnAttemptDropsIt) {
    client->connect();
    // Kept because the second connect() stores a new callback in wire->answer. Calling the old one
    // with a valid handshake must not open a channel for the session "stale".
    auto firstAnswer = wire->answer;
    client->connect();
    EXPECT_EQ(wire->closes, 1);
    LiveTransport::HttpAnswer a;
    a.status = 200;
    a.body = "stale:60:60:websocket";
    firstAnswer(std::move(a));
    rt.runPosted();
    EXPECT_TRUE(wire->opens.empty());
    answer(200, "fresh:60:60:websocket");
    EXPECT_EQ(wire->opens, std::vector<std::string>{"/socket.io/1/websocket/fresh"});
}

TEST_F(SocketIoClientTest, ListenerMayDropTheClientMidPayload) {
    connectFully();
    int heardEvents = 0;
    // Dropping the last owner inside a listener destroys the client while its payload is still
    // being worked through. The second packet must then go unheard, so the count stays at 1.
    client->addEventListener("big_win", [&] {
        ++heardEvents;
        client.reset();
    });
    const std::string mark = "\xEF\xBF\xBD";
    std::string p = R"(5:::{"name":"big_win","args":[1]})";
    wire->channel.message(mark + std::to_string(p.size()) + mark + p + mark + std::to_string(p.size()) +
                          mark + p);
    rt.runPosted();
    EXPECT_EQ(heardEvents, 1);
    EXPECT_FALSE(client);
}

TEST_F(SocketIoClientTest, CompletionsPostedBeforeTheClientWentAreDropped) {
    connectFully();
    // The callbacks are called directly, without the helpers, so that both completions are still
    // queued when the client is destroyed.
    wire->channel.message(R"(5:::{"name":"big_win","args":[1]})");
    wire->channel.closed(TransportFailure::Io, "reset");
    client.reset();
    // Both queued tasks still run, hence 2, but they find the client gone and report nothing.
    EXPECT_EQ(rt.runPosted(), 2u);
    EXPECT_TRUE(heard.empty());
}
