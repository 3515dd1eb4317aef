// The preset route on a scripted transport: how requests are built from presets and sent, their
// retries, and how an answer or a failure ends them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/utils/connections/RecordingResponse.h"
#include "game/utils/connections/RouteFixture.h"
#include "utils/connections/serverBridges/ResponseVadar.h"

namespace zelvo {
namespace {

using platform::json::Json;
using platform::net::HttpMethod;

// Sends preset requests over the scripted transport `fake`, which holds them until the test calls
// answer() or fail() with an attempt's index, so retries can be followed one by one. make() ties
// both callbacks to an Outcome, whose counters show which callback came and that it came once.
class ServerFactoryTest : public test::RouteFixture {
protected:
    ServerFactory& factory = ServerFactory::getInstance();

    // What one request reported.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        std::optional<ResponseEnvelope> envelope;
        Json failure;
    };
    // The callbacks keep a reference to `out`, so the Outcome has to live as long as the request
    // can still report.
    std::shared_ptr<IServerRequest> make(const RequestPreset& preset, Outcome& out) {
        auto request = factory.createByPreset(preset);
        request->setOnSuccess([&out](const ResponseEnvelope& e) {
            ++out.successes;
            out.envelope = e;
        });
        request->setOnFail([&out](const Json& f) {
            ++out.failures;
            out.failure = f;
        });
        return request;
    }
};

TEST_F(ServerFactoryTest, SpinQueryHoldsTokenCacheBusterThenTheSendersParametersInOrder) {
    struct Case {
        bool tournament;
        std::string expected;
    };
    for (const Case& c : {Case{false, "direction=1&chain_user_id=0"},
                          Case{true, "tournament_id=12&direction=0&chain_user_id=77"}}) {
        SCOPED_TRACE(c.expected);
        auto request = factory.createByPreset(PresetEnums::SPIN_SLOT);
        ASSERT_TRUE(request);
        if (c.tournament) request->addParam("tournament_id", 12);
        request->addParam("direction", c.tournament ? 0 : 1).addParam("chain_user_id", c.tournament ? 77 : 0);
        request->start();

        const auto& sent = fake->request(fake->count() - 1);
        EXPECT_EQ(sent.method, HttpMethod::Get);
        EXPECT_EQ(sent.url, std::string(BASE) + "vadar");
        EXPECT_TRUE(sent.form.empty());
        // The cache buster is not known beforehand. It is read back from the sent query and put
        // into the expected text, and its range, from 0 up to but not including 1, is checked
        // separately.
        const std::string cc = value(sent.query, "cc");
        EXPECT_EQ(shown(sent.query), "access_token=<token>&cc=" + cc + "&" + c.expected);
        const double number = std::stod(cc);
        EXPECT_TRUE(number >= 0 && number < 1) << cc;
    }
}

TEST_F(ServerFactoryTest, SpinIsTriedThreeTimesWithOneCacheBusterThenFailsOnce) {
    Outcome out;
    make(PresetEnums::SPIN_SLOT, out)->addParam("direction", 1).start();
    // The next attempt goes out within fail(), as the count at the top of the next round shows
    // without any clock being run. The preset's repeat() is 2, so there are 1 + 2 = 3 attempts,
    // and the failure is reported after the last one.
    for (std::size_t attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(fake->count(), attempt + 1);
        EXPECT_EQ(out.failures, 0);
        fake->fail(attempt, 7, "Couldn't connect to server");
    }
    EXPECT_EQ(fake->count(), 3u);
    // The same number in all three shows that a retry sends the parameters of the first attempt
    // again and does not draw new ones.
    EXPECT_EQ(value(fake->request(1).query, "cc"), value(fake->request(0).query, "cc"));
    EXPECT_EQ(value(fake->request(2).query, "cc"), value(fake->request(0).query, "cc"));
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.failure, (Json{{"error", 7}, {"message", "Couldn't connect to server"}}));
}

TEST_F(ServerFactoryTest, Status500CountsOnceAndIsRetriedLikeATransportFailure) {
    Outcome out;
    make(PresetEnums::SPIN_SLOT, out)->setResponder(std::make_shared<test::RecordingResponse>()).start();
    fake->answer(0, 500, R"({"data": "ignored"})");
    // Attempt 0 ended with its status 500. If this late failure counted too, it would use up a
    // retry and a third request would already be out, but the count stays at 2.
    fake->fail(0);  // the abandoned attempt says no more
    ASSERT_EQ(fake->count(), 2u);
    fake->answer(1, 500, "Internal error");
    ASSERT_EQ(fake->count(), 3u);
    // The third attempt is the last one allowed. Its success is all the caller hears of: the two
    // failed attempts before it leave `failures` at 0.
    fake->answer(2, 200, R"({"data": {"ok": 1}})");
    EXPECT_EQ(fake->count(), 3u);
    EXPECT_EQ(out.failures, 0);
    ASSERT_EQ(out.successes, 1);
    EXPECT_EQ(out.envelope->data(), (Json{{"ok", 1}}));
}

TEST_F(ServerFactoryTest, PresetWithoutRetriesFailsOnceOnStatus500) {
    Outcome out;
    auto handler = std::make_shared<test::RecordingResponse>();
    make(PresetEnums::TOURNAMENTS, out)->setResponder(handler).start();
    fake->answer(0, 500, R"({"data": {}})");
    EXPECT_EQ(fake->count(), 1u);
    EXPECT_EQ(out.failures, 1);
    // For a bad status the number stands in both fields, so `message` is a number here, while a
    // transport failure puts text there.
    EXPECT_EQ(out.failure, (Json{{"error", 500}, {"message", 500}}));
    EXPECT_EQ(out.successes, 0);
    // The body was a proper JSON object, yet the handler never sees it: the status alone decides.
    EXPECT_TRUE(handler->calls.empty());
}

TEST_F(ServerFactoryTest, AnswerThatIsNoJsonObjectFailsWithoutReachingHandlerOrSuccess) {
    // The bodies cover text that is no JSON, an empty body, valid JSON that is an array, number,
    // string or null, and an object cut off halfway. The failure then carries the HTTP status,
    // 200, as its error.
    for (const std::string body : {"<html>oops</html>", "", "[1, 2]", "42", "\"text\"", "null", "{\"data\": "}) {
        SCOPED_TRACE(body);
        Outcome out;
        auto handler = std::make_shared<test::RecordingResponse>();
        make(PresetEnums::TOURNAMENTS, out)->setResponder(handler).start();
        fake->answer(fake->count() - 1, 200, body);
        EXPECT_EQ(out.failures, 1);
        EXPECT_EQ(out.failure["error"], 200);
        EXPECT_EQ(out.successes, 0);
        EXPECT_TRUE(handler->calls.empty());
    }
}

TEST_F(ServerFactoryTest, ApplicationErrorReachesHandlerThenSuccessCallback) {
    Outcome out;
    auto request = make(PresetEnums::TOURNAMENTS_JOIN, out);
    auto handler = std::make_shared<test::RecordingResponse>();
    request->setResponder(handler);
    request->setOnSuccess([&](const ResponseEnvelope& e) {
        // The callback writes into the handler's own list, so that one list shows the order across
        // both.
        handler->calls.push_back("success");
        out.envelope = e;
    });
    request->addParam("tournament_id", 3).start();
    // The 402 stands in the body of an answer with status 200. The exchange itself worked, so it
    // ends as a success and the caller has to look at envelope->error(). As the body has no
    // "data", the handler's payload is null.
    fake->answer(0, 200, R"({"error": 402, "message": "locked"})");
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"parse", "parseResponse", "success"}));
    EXPECT_TRUE(handler->payload.is_null());
    ASSERT_TRUE(out.envelope);
    EXPECT_EQ(out.envelope->error(), 402);
    EXPECT_EQ(out.failures, 0);
}

TEST_F(ServerFactoryTest, PresetHandlerIsMadeAfreshForEachRequest) {
    auto a = factory.createByPreset(PresetEnums::SPIN_SLOT);
    auto b = factory.createByPreset(PresetEnums::SPIN_SLOT);
    ASSERT_TRUE(a->responder() && b->responder());
    EXPECT_NE(a->responder(), b->responder());
    EXPECT_TRUE(std::dynamic_pointer_cast<ResponseVadar>(a->responder()));
    // repeat() counts the tries after the first one.
    EXPECT_EQ(a->repeat(), 2);
    // A preset may come without a handler, and responder() is then null.
    EXPECT_EQ(factory.createByPreset(PresetEnums::SALES_GET)->responder(), nullptr);
    EXPECT_EQ(factory.createByPreset(PresetEnums::GET_PLAYER_INITIAL_DATA)->method(), "GET");
}

TEST_F(ServerFactoryTest, ApiBaseGetsExactlyOneSlashBeforeThePath) {
    for (const std::string base : {"http://127.0.0.1:9/api", "http://127.0.0.1:9/api/"}) {
        HTTPConnect::serverPath(base);
        EXPECT_EQ(factory.createByPreset(PresetEnums::SPIN_SLOT)->url(), "http://127.0.0.1:9/api/vadar");
    }
}

TEST_F(ServerFactoryTest, SetUrlReplacesThePath) {
    auto request = factory.createByPreset(PresetEnums::SALES_ACTIVATE);
    // The second call replaces the first path and does not add to it. The API base stays in front.
    request->setUrl("sales/5").setUrl("sales/6");
    EXPECT_EQ(request->url(), std::string(BASE) + "sales/6");
}

TEST_F(ServerFactoryTest, NoRequestWithoutPresetOrUrl) {
    // A missing preset and a preset without a URL both give null and do not throw, so a caller has
    // to check the result. create() gives a request even for an empty name.
    EXPECT_EQ(factory.createByPreset(nullptr), nullptr);
    RequestPreset noUrl;
    noUrl.method = "POST";
    EXPECT_EQ(factory.createByPreset(noUrl), nullptr);
    EXPECT_TRUE(factory.create(""));
    EXPECT_TRUE(factory.create("xml"));
}

TEST_F(ServerFactoryTest, SecondFactoryCannotBeMade) {
    try {
        // The fixture's `factory` member has already called getInstance(), so an instance exists
        // when this constructor runs.
        ServerFactory second;
        FAIL() << "a second factory was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ServerFactory is a singleton class, use getInstance() instead");
    }
}

TEST_F(ServerFactoryTest, PostSendsTheFormAndNoQuery) {
    // The text contains "&" and "=", the separators of a form, and must still arrive as one value.
    factory.createByPreset(PresetEnums::FEEDBACK_SEND)->addParam("message", "Nice game & more = fun").start();
    const auto& sent = fake->request(0);
    EXPECT_EQ(sent.method, HttpMethod::Post);
    EXPECT_EQ(sent.url, std::string(BASE) + "comments");
    EXPECT_TRUE(sent.query.empty());
    EXPECT_EQ(shown(sent.form), "access_token=<token>&cc=" + value(sent.form, "cc") + "&message=Nice game & more = fun");
}

TEST_F(ServerFactoryTest, TokenIsTheOneAtTheFirstStartAndEmptyBeforeAnyIsGiven) {
    // The token is empty at the first start and is set before the retry. The retry still sends the
    // empty one, so the token is fixed when the request starts and not at each attempt.
    MainServerVars::user().auth_key("");
    auto request = factory.createByPreset(PresetEnums::GET_ENV);
    request->start();
    MainServerVars::user().auth_key(TOKEN);
    fake->fail(0);
    ASSERT_EQ(fake->count(), 2u);
    // Just the first parameter is compared, since the cache buster behind it differs from run to
    // run.
    EXPECT_EQ(shown({fake->request(1).query[0]}), "access_token=");
}

TEST_F(ServerFactoryTest, RequestLetsGoOfItselfWhenItEnds) {
    std::weak_ptr<IServerRequest> weak;
    auto handler = std::make_shared<test::RecordingResponse>();
    {
        auto request = factory.createByPreset(PresetEnums::SALES_GET);
        // The callback captures `handler` by value, so a callback that was kept would raise
        // use_count() just as a kept responder would. A final count of 1 therefore speaks for
        // both.
        request->setResponder(handler).setOnSuccess([handler](const ResponseEnvelope&) {}).start();
        request->start();  // a second start sends nothing more
        weak = request;
    }
    EXPECT_FALSE(weak.expired());  // the transfer keeps it while in flight
    EXPECT_EQ(fake->count(), 1u);
    fake->answer(0, 200, R"({"data": [1]})");
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(handler.use_count(), 1);  // handler and callbacks were dropped
}

}  // namespace
}  // namespace zelvo
