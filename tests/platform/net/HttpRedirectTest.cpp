// Redirects through HttpClient against the stand-in server on 127.0.0.1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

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

// Records what one request produced through its three callbacks. The optionals stay empty until
// their callback runs, so a test can tell an answer from a failure.
struct Outcome {
    std::vector<int> statuses;
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
};

// Sends one GET and drives the runtime until an answer or a failure has arrived, then returns all
// that was heard. The callbacks write into the local out by reference, which is why the wait comes
// before the return.
Outcome fetch(Runtime& rt, HttpClient& client, const std::string& url, bool follow) {
    Outcome out;
    HttpRequest request = HttpRequest::get(url);
    request.followRedirects = follow;
    auto transfer = client.send(request, {[&](int s) { out.statuses.push_back(s); },
                                          [&](HttpResponse r) { out.response = std::move(r); },
                                          [&](const HttpFailure& f) { out.failure = f; }});
    EXPECT_TRUE(waitUntil(rt, [&] { return out.response || out.failure; }));
    return out;
}

// Builds one server rule as JSON. Each inner pair starts with a string, so the braces become an
// object rather than an array; headers becomes {"Location": to}.
Json redirect(const std::string& from, int status, const std::string& to) {
    return {{"path", from}, {"action", "answer"}, {"status", status}, {"headers", {{"Location", to}}},
            {"body", "moved"}};
}

TEST(HttpRedirect, FollowedOnlyWhenAskedAndOnlyTheFinalAnswerIsHeard) {
    DevServer& server = DevServer::shared();
    server.reset();
    Runtime rt{ClockKind::Real};
    HttpClient client(rt);
    // The first Location is a bare path and the second an absolute URL, so one chain covers both
    // forms: /a, then /b, then /echo.
    server.addRule(Json::array({redirect("/a", 302, "/b"), redirect("/b", 301, server.url("/echo?from=b"))}));

    Outcome followed = fetch(rt, client, server.url("/a"), true);
    ASSERT_TRUE(followed.response) << followed.failure->message;
    // A 302 and a 301 came first, yet the status callback heard just the 200.
    EXPECT_EQ(followed.statuses, std::vector<int>{200});
    EXPECT_EQ(followed.response->status, 200);
    EXPECT_EQ(Json::parse(followed.response->body)["rawQuery"], "from=b");  // no redirect body mixed in

    Outcome plain = fetch(rt, client, server.url("/a"), false);
    ASSERT_TRUE(plain.response);
    EXPECT_EQ(plain.response->status, 302);
    EXPECT_EQ(plain.response->body, "moved");
}

TEST(HttpRedirect, ALoopEndsAsAFailureAndAStatusWithoutLocationIsTheAnswer) {
    DevServer& server = DevServer::shared();
    server.reset();
    Runtime rt{ClockKind::Real};
    HttpClient client(rt);
    server.addRule(Json::array({redirect("/loop", 302, "/loop"),
                                {{"path", "/nowhere"}, {"action", "answer"}, {"status", 304}, {"body", ""}}}));
    Outcome loop = fetch(rt, client, server.url("/loop"), true);
    ASSERT_TRUE(loop.failure);
    EXPECT_EQ(loop.failure->kind, HttpFailureKind::Io);
    EXPECT_EQ(server.requests("/loop").size(), 11u);  // the first request and ten redirects

    // Following is on, but a 304 without Location leads nowhere, so it comes back as the response.
    Outcome bare = fetch(rt, client, server.url("/nowhere"), true);
    ASSERT_TRUE(bare.response);
    EXPECT_EQ(bare.statuses, std::vector<int>{304});
}

}  // namespace
}  // namespace platform::net
