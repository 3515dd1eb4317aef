// The order in which an answer reaches its handler, and what the envelope reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/connections/RecordingResponse.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo {
namespace {

using platform::json::Json;
using Calls = std::vector<std::string>;

// A step runs only when its key holds something: null for _meta, _links or the position skips it,
// and so does a position of 0, while the text "12" is read as 12. parse and parseResponse run even
// for an empty object. The first answer names data before everything else, yet parse comes after
// the meta, links and position steps, so the order does not follow the JSON.
TEST(BaseResponseTest, AnswerReachesTheHandlerInTheFixedOrder) {
    struct Case {
        const char* answer;
        Calls calls;
    };
    const Case cases[] = {
        {R"({"data": [1], "_meta": {"pageCount": 2}, "_links": {"next": null}, "current_user_position": 7})",
         {"parseMeta", "parseLinks", "userPosition 7", "parse", "parseResponse"}},
        {R"({"data": [1], "current_user_position": 0})", {"parse", "parseResponse"}},
        {R"({"data": [1], "current_user_position": null, "_meta": null, "_links": null})", {"parse", "parseResponse"}},
        {R"({"current_user_position": "12"})", {"userPosition 12", "parse", "parseResponse"}},
        {R"({})", {"parse", "parseResponse"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        test::RecordingResponse handler;
        handler.takeAnswer(ResponseEnvelope(Json::parse(c.answer)));
        EXPECT_EQ(handler.calls, c.calls);
    }
}

// One handler takes both answers, so the second check also shows that the earlier {"a": 1} does
// not linger: an answer without data leaves the payload null.
TEST(BaseResponseTest, PayloadIsDataOrNoneWhenAbsent) {
    test::RecordingResponse handler;
    handler.takeAnswer(ResponseEnvelope(Json::parse(R"({"data": {"a": 1}})")));
    EXPECT_EQ(handler.payload, (Json{{"a", 1}}));
    handler.takeAnswer(ResponseEnvelope(Json::parse(R"({"error": 402})")));
    EXPECT_TRUE(handler.payload.is_null());
}

TEST(BaseResponseTest, BaseHandlerDoesNothingForAnyAnswer) {
    BaseResponse handler;
    EXPECT_NO_THROW(handler.takeAnswer(ResponseEnvelope(Json::parse(R"({"data": 1, "_meta": {}, "_links": 3})"))));
    EXPECT_NO_THROW(handler.userHeader(403));
}

// A data key holding null counts as no data, the text "350" is read as a number, an absent error
// reads as null, and a key without an accessor of its own, such as extra, stays reachable through
// record().
TEST(BaseResponseTest, EnvelopeReadsItsFieldsAndTheNextPageLink) {
    const ResponseEnvelope e(Json::parse(
        R"({"data": null, "_links": {"next": {"href": "http://127.0.0.1:9/api/scores?page=2"}},
            "current_user_zelvo": "350", "status": "fail", "extra": 5})"));
    EXPECT_FALSE(e.hasData());
    EXPECT_EQ(e.nextHref(), "http://127.0.0.1:9/api/scores?page=2");
    EXPECT_EQ(e.current_user_zelvo(), 350);
    EXPECT_EQ(e.status(), "fail");
    EXPECT_TRUE(e.error().is_null());
    EXPECT_EQ(e.record()["extra"], 5);
    // Any link shape without a text href gives an empty string and does not throw: a null next, no
    // next at all, a numeric href, and _links that is no object.
    for (const char* links : {R"({"_links": {"next": null}})", R"({"_links": {}})", R"({"_links": {"next": {"href": 5}}})",
                              R"({"_links": "x"})"}) {
        EXPECT_EQ(ResponseEnvelope(Json::parse(links)).nextHref(), "") << links;
    }
}

}  // namespace
}  // namespace zelvo
