// HttpClient against the stand-in server on 127.0.0.1.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"

namespace platform::net {
namespace {

using core::ClockKind;
using core::Runtime;
using Json = nlohmann::ordered_json;
using testsupport::DevServer;
using testsupport::waitUntil;

// Everything one transfer reported, in order.
struct Record {
    std::vector<std::string> order;  // "status", "complete", "failure"
    // 0 until a status arrives, which is how a test waits for the status alone.
    int status = 0;
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
    std::thread::id thread;

    // A transfer ends with a response or a failure; a status by itself does not end it.
    bool ended() const { return response || failure; }
    // The handlers point at this record, so it must stay in place until its transfer has ended or
    // been cancelled.
    HttpHandlers handlers() {
        return {
            [this](int s) {
                order.push_back("status");
                status = s;
                thread = std::this_thread::get_id();
            },
            [this](HttpResponse r) {
                order.push_back("complete");
                response = std::move(r);
            },
            [this](const HttpFailure& f) {
                order.push_back("failure");
                failure = f;
            },
        };
    }
};

// A port of 127.0.0.1 that nobody listens on (bound for a moment by the kernel's choice, then freed).
int freePort() {
    // The port is left at 0, which lets the kernel choose one; getsockname then reads back which
    // it was. The socket is never made to listen.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// The tests pass 0 for the limit they want out of the way, so that only the other one can end the
// transfer.
HttpSettings timeouts(std::int64_t idleMs, std::int64_t totalMs) {
    HttpSettings s;
    s.idleTimeoutMs = idleMs;
    s.totalTimeoutMs = totalMs;
    return s;
}

// Turns the server's list of name and value arrays into Params. A list rather than an object keeps
// order and repeated names, so comparing the result checks the order too.
Params pairsOf(const Json& list) {
    Params out;
    for (const auto& p : list) out.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
    return out;
}

class HttpClientTest : public ::testing::Test {
  protected:
    // The server is one object shared by the tests, so each test resets it before adding its own
    // rules.
    void SetUp() override { server.reset(); }

    // Sends and runs the loop until the transfer ended.
    Record run(HttpClient& client, HttpRequest request) {
        Record rec;
        // The handle has to be kept while the loop runs, since dropping it cancels the transfer.
        // It is declared after the record and so goes first, which means a transfer that never
        // ended cannot report into a dead record.
        auto transfer = client.send(std::move(request), rec.handlers());
        EXPECT_TRUE(waitUntil(
            rt, [&] { return rec.ended(); }, 5000, "the end of the transfer"));
        return rec;
    }

    DevServer& server = DevServer::shared();
    // Made anew for each test, on the real clock. Tests that step through time-outs make a virtual
    // one of their own.
    Runtime rt{ClockKind::Real};
};

// Raw values that a naive encoder breaks: separators, plus, space, percent and non-ASCII text.
const Params kTrickyPairs = {
    {"z_first", "a&b=c"}, {"plus", "1+1 = 2"},
    {"pct", "100%"},      {"text", "Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC"},
    {"k&y", "v"},         {"empty", ""},
    {"a_last", "x"},
};

TEST_F(HttpClientTest, GetQueryArrivesEncodedOnceAndInOrder) {
    // Declared after the fixture's runtime came to be and gone before it, so the client never
    // outlives the loop it reports to.
    HttpClient client(rt);
    // The URL already carries a query (as a next-page link does): the pairs follow it.
    Record rec = run(client, HttpRequest::get(server.url("/echo?page=2"), kTrickyPairs));
    // The message is read only when the check fails; a transfer with a response has no failure to
    // read from.
    ASSERT_TRUE(rec.response) << rec.failure->message;
    // The status handler ran on the thread that runs the loop, so handlers may touch the test's
    // data without a lock.
    EXPECT_EQ(rec.thread, std::this_thread::get_id());
    Json echo = Json::parse(rec.response->body);
    EXPECT_EQ(echo["method"], "GET");
    Params expected = {{"page", "2"}};
    expected.insert(expected.end(), kTrickyPairs.begin(), kTrickyPairs.end());
    EXPECT_EQ(pairsOf(echo["query"]), expected);
    // The raw text shows what the decoded pairs cannot: a space is sent as %20 and a plus as %2B,
    // and "100%" becomes "100%25", encoded once and not twice.
    EXPECT_EQ(
        echo["rawQuery"],
        "page=2&z_first=a%26b%3Dc&plus=1%2B1%20%3D%202&pct=100%25&text=Gr%C3%BC%C3%9Fe%20%E2%82%AC&k%26y=v&"
        "empty=&a_last=x");
    EXPECT_EQ(echo["rawBody"], "");
}

TEST_F(HttpClientTest, PostFormArrivesEncodedOnceAndInOrder) {
    HttpClient client(rt);
    // The first list travels as the form in the body, the second as the query in the URL. The two
    // checks on the echo below show that neither leaks into the other.
    Record rec = run(client, HttpRequest::post(server.url("/echo"), kTrickyPairs, {{"access_token", "t0k"}}));
    ASSERT_TRUE(rec.response) << rec.failure->message;
    Json echo = Json::parse(rec.response->body);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["contentType"], "application/x-www-form-urlencoded");
    EXPECT_EQ(pairsOf(echo["form"]), kTrickyPairs);
    EXPECT_EQ(pairsOf(echo["query"]), (Params{{"access_token", "t0k"}}));
    // Plain values reach the server exactly as they are.
    Record plain = run(client, HttpRequest::post(server.url("/echo"), {{"direction", "1"}, {"cc", "0.25"}}));
    EXPECT_EQ(Json::parse(plain.response->body)["rawBody"], "direction=1&cc=0.25");
    // A GET with pairs in its last field is thrown back by send itself instead of being reported
    // to a handler.
    EXPECT_THROW((void)client.send(HttpRequest{HttpMethod::Get, server.url("/echo"), {}, {{"a", "b"}}}, {}),
                 std::invalid_argument);
}

TEST_F(HttpClientTest, ErrorStatusesDeliverStatusThenBody) {
    server.addRule(Json::array({
        {{"path", "/users"},
         {"action", "answer"},
         {"status", 403},
         {"body", {{"error", 403}, {"message", "no"}}}},
        {{"path", "/vadar"}, {"action", "answer"}, {"status", 500}, {"body", "<html>oops</html>"}},
    }));
    HttpClient client(rt);
    Record forbidden = run(client, HttpRequest::get(server.url("/users")));
    // An error status is still an answer: it goes through status and complete, and the failure
    // handler is left for transfers that brought no whole answer.
    EXPECT_EQ(forbidden.order, (std::vector<std::string>{"status", "complete"}));
    EXPECT_EQ(forbidden.status, 403);
    ASSERT_TRUE(forbidden.response);
    EXPECT_EQ(forbidden.response->status, 403);
    EXPECT_EQ(Json::parse(forbidden.response->body)["message"], "no");

    Record broken = run(client, HttpRequest::post(server.url("/vadar"), {{"a", "1"}}));
    EXPECT_EQ(broken.order, (std::vector<std::string>{"status", "complete"}));
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.response->body, "<html>oops</html>");
}

TEST_F(HttpClientTest, TransportFailuresAreToldApart) {
    server.addRule({{"path", "/dropped"}, {"action", "drop"}});
    HttpClient client(rt);
    // The kind alone does not separate the cases: a refused connection, a dropped one and a
    // malformed address are all Io, and only the codes 7, 52 and 3 tell them apart.
    struct Case {
        std::string url;
        HttpFailureKind kind;
        int code;
    };
    // The https and ftp cases point at the server's own port, where something does listen, so it
    // is the scheme that fails and not the connection.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(freePort()) + "/x", HttpFailureKind::Io, 7},  // refused
        {server.url("/dropped"), HttpFailureKind::Io, 52},  // no answer at all
        {"https://127.0.0.1:" + std::to_string(server.port()) + "/health", HttpFailureKind::Security, 35},
        {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/", HttpFailureKind::Security, 1},
        {"not a url", HttpFailureKind::Io, 3},
    };
    for (const auto& c : cases) {
        Record rec = run(client, HttpRequest::get(c.url));
        ASSERT_TRUE(rec.failure) << c.url;
        EXPECT_EQ(rec.order.back(), "failure") << c.url;
        EXPECT_EQ(rec.failure->kind, c.kind) << c.url << ": " << rec.failure->message;
        EXPECT_EQ(rec.failure->code, c.code) << c.url << ": " << rec.failure->message;
        EXPECT_FALSE(rec.failure->message.empty());
    }
    // Failed transfers leave the client's count as finished ones do.
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpClientTest, NothingIsReportedFromWithinSend) {
    HttpClient client(rt);
    Record rec;
    // A malformed address can fail without any network, so it would be the first to report too
    // early if send called handlers itself.
    auto transfer = client.send(HttpRequest::get("not a url"), rec.handlers());
    EXPECT_TRUE(rec.order.empty());
    // The transfer counts as active until its end has been reported from the loop, even though it
    // cannot succeed.
    EXPECT_TRUE(transfer.active());
    ASSERT_TRUE(waitUntil(rt, [&] { return rec.ended(); }));
    EXPECT_FALSE(transfer.active());
}

TEST_F(HttpClientTest, HeldAnswerEndsWithIdleTimeOutOnTheRuntimeClock) {
    // The fixture's runtime follows the real clock; with this one the idle time passes only when
    // the test advances it.
    Runtime virt{ClockKind::Virtual};
    HttpClient client(virt, timeouts(2000, 0));
    server.addRule({{"path", "/held"}, {"action", "hold"}});
    Record rec;
    auto transfer = client.send(HttpRequest::get(server.url("/held")), rec.handlers());
    // The request must have reached the server before time moves, or the time-out could strike a
    // transfer still connecting.
    server.waitForRequests("/held", 1, "held");
    virt.advance(1999);
    EXPECT_FALSE(rec.ended());
    // 1,999 ms leave the transfer alive and the 2,000th ends it. The failure is delivered within
    // advance, so nothing has to be waited for.
    virt.advance(1);
    ASSERT_TRUE(rec.failure);
    EXPECT_EQ(rec.failure->kind, HttpFailureKind::Timeout);
    EXPECT_EQ(rec.failure->code, 28);
    // The connection is given up: the server sees the request abandoned.
    server.waitForRequests("/held", 1, "abandoned");
    // No status was ever sent, so the failure is the only report.
    EXPECT_EQ(rec.order, std::vector<std::string>{"failure"});
}

TEST_F(HttpClientTest, AnswerThatStallsAfterItsStatusFailsAfterTheStatus) {
    Runtime virt{ClockKind::Virtual};
    HttpClient client(virt, timeouts(2000, 0));
    server.addRule(
        {{"path", "/stalled"}, {"action", "stall"}, {"status", 200}, {"body", "{\"data\": [1, 2"}});
    Record cut, finished;
    auto a = client.send(HttpRequest::get(server.url("/stalled")), cut.handlers());
    // Time may move only once the status is in; otherwise the failure could come first and the
    // order checked below would not hold.
    ASSERT_TRUE(waitUntil(virt, [&] { return cut.status != 0; }));
    virt.advance(2000);
    EXPECT_EQ(cut.order, (std::vector<std::string>{"status", "failure"}));
    EXPECT_EQ(cut.failure->kind, HttpFailureKind::Timeout);

    // Released, the same kind of answer ends where it stood: a complete (if truncated) body.
    // The server must have seen the first one abandoned, or the release could pick it instead.
    server.waitForRequests("/stalled", 1, "abandoned");
    auto b = client.send(HttpRequest::get(server.url("/stalled")), finished.handlers());
    server.waitForRequests("/stalled", 1, "held");
    server.release("/stalled");
    ASSERT_TRUE(waitUntil(virt, [&] { return finished.ended(); }));
    EXPECT_EQ(finished.order, (std::vector<std::string>{"status", "complete"}));
    // The body is cut-off JSON, and the client still hands it over as complete: it does not look
    // into what it carries.
    EXPECT_EQ(finished.response->body, "{\"data\": [1, 2");
}

TEST_F(HttpClientTest, TotalTimeOutEndsAnAnswerThatNeverCompletes) {
    // The idle limit is out of the way here, so only the 300 ms for the whole transfer can end it,
    // measured on the real clock.
    HttpClient client(rt, timeouts(0, 300));
    server.addRule({{"path", "/held"}, {"action", "hold"}});
    Record rec = run(client, HttpRequest::get(server.url("/held")));
    ASSERT_TRUE(rec.failure);
    EXPECT_EQ(rec.failure->kind, HttpFailureKind::Timeout);
    // Only a lower bound, as on a real clock the loop may wake later than asked.
    EXPECT_GE(rt.nowMs(), 300);
}

TEST_F(HttpClientTest, TransfersRunInParallel) {
    HttpClient client(rt);
    server.addRule({{"path", "/slow"}, {"action", "hold"}});
    Record slow, fast;
    auto a = client.send(HttpRequest::get(server.url("/slow")), slow.handlers());
    // Makes sure that the slow request is in the server's hands before the fast one starts, so the
    // two truly overlap.
    server.waitForRequests("/slow", 1, "held");
    auto b = client.send(HttpRequest::get(server.url("/health")), fast.handlers());
    ASSERT_TRUE(waitUntil(rt, [&] { return fast.ended(); }));
    EXPECT_TRUE(fast.response);
    EXPECT_FALSE(slow.ended());
    // Only the held transfer is left, which shows that the fast one did not have to wait its turn
    // behind it.
    EXPECT_EQ(client.inFlight(), 1u);
    server.release("/slow");
    ASSERT_TRUE(waitUntil(rt, [&] { return slow.ended(); }));
    ASSERT_TRUE(slow.response);
    EXPECT_EQ(slow.response->status, 404);  // released answers come from the route table; there is no /slow
}

TEST_F(HttpClientTest, CancelledTransfersReportNothing) {
    server.addRule({{"path", "/held"}, {"action", "hold"}});
    // Declared outside the block, so the records outlive the client and a late report would be
    // caught by the checks at the end.
    Record cancelled, dropped, orphaned, after;
    {
        HttpClient client(rt);
        auto a = client.send(HttpRequest::get(server.url("/held")), cancelled.handlers());
        // Optional, so that the handle can be destroyed in mid-test without a block of its own.
        std::optional<HttpTransfer> b =
            client.send(HttpRequest::get(server.url("/held")), dropped.handlers());
        auto c = client.send(HttpRequest::get(server.url("/held")), orphaned.handlers());
        // After this, letting the handle go no longer cancels the transfer, so only the end of the
        // client can stop it.
        c.detach();
        // All three must be held first, or a cancelled request might never reach the server and
        // the counts of abandoned ones would not add up.
        server.waitForRequests("/held", 3, "held");
        a.cancel();
        b.reset();  // letting the transfer go cancels it
        EXPECT_FALSE(a.active());
        // The detached transfer is the one still counted.
        EXPECT_EQ(client.inFlight(), 1u);
        server.waitForRequests("/held", 2, "abandoned");
        // A handler may cancel its own transfer and start another.
        HttpTransfer next;
        // The handler needs the handle that send is only about to return. This works because send
        // reports nothing before it returns, so the handle is in place when the status arrives.
        auto self = std::make_shared<HttpTransfer>();
        *self = client.send(HttpRequest::get(server.url("/health")),
                            {[&](int) {
                                 self->cancel();
                                 // Kept in a variable outside the handler: a handle local to it
                                 // would cancel the new transfer as the handler returned.
                                 next =
                                     client.send(HttpRequest::get(server.url("/health")), after.handlers());
                             },
                             [&](HttpResponse) { ADD_FAILURE() << "cancelled in its status handler"; },
                             {}});
        ASSERT_TRUE(waitUntil(rt, [&] { return after.ended(); }));
        EXPECT_TRUE(after.response);
    }  // the client goes with the detached transfer still held by the server
    // Whatever the I/O thread had handed to the loop before the client went is run now.
    server.waitForRequests("/held", 3, "abandoned");
    rt.runPosted();
    EXPECT_TRUE(cancelled.order.empty());
    EXPECT_TRUE(dropped.order.empty());
    EXPECT_TRUE(orphaned.order.empty());
}

TEST_F(HttpClientTest, LogsNeverHoldTheTokens) {
    // Declared before the client, so the text that the log function writes to is still there while
    // the client shuts down.
    std::string captured;
    HttpSettings settings;
    settings.trace = true;
    settings.log = [&](const std::string& line) { captured += line + "\n"; };
    HttpClient client(rt, settings);
    const std::string token = "SECRET-api-7f3a";
    const std::string fbToken = "EAAB-social-91c2";

    Record get = run(client, HttpRequest::get(server.url("/echo"), {{"access_token", token}, {"cc", "0.5"}}));
    // Here a token travels in the body and another in the URL, so masking only one of the two
    // places would show.
    Record post =
        run(client, HttpRequest::post(server.url("/echo"), {{"fb_token", fbToken}, {"access_token", token}},
                                      {{"access_token", token}}));
    // A refused connection adds the failure's message as another place where the address could be
    // repeated.
    Record refused = run(client, HttpRequest::get("http://127.0.0.1:" + std::to_string(freePort()) + "/login",
                                                  {{"access_token", token}}));
    ASSERT_TRUE(get.response && post.response && refused.failure);
    // The server got the tokens; the log did not.
    EXPECT_EQ(pairsOf(Json::parse(get.response->body)["query"])[0].second, token);
    // The form's first pair is the social token, so index 0 shows that it arrived unmasked.
    EXPECT_EQ(pairsOf(Json::parse(post.response->body)["form"])[0].second, fbToken);
    // These finds keep the test honest: an empty log would pass the checks for missing tokens. The
    // plain cc value shows that only the tokens are masked.
    EXPECT_NE(captured.find("/echo"), std::string::npos) << captured;
    EXPECT_NE(captured.find("access_token=***"), std::string::npos) << captured;
    EXPECT_NE(captured.find("fb_token=***"), std::string::npos) << captured;
    EXPECT_NE(captured.find("cc=0.5"), std::string::npos) << captured;
    EXPECT_EQ(captured.find(token), std::string::npos) << captured;
    EXPECT_EQ(captured.find(fbToken), std::string::npos) << captured;
    // The message goes to the caller and not through the log, so it is checked on its own.
    EXPECT_EQ(refused.failure->message.find(token), std::string::npos);
}

}  // namespace
}  // namespace platform::net
