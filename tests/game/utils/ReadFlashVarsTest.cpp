/*
 * Feeds sets of launch parameters, as JSON objects, to a reader and checks what lands in the
 * static settings of the connection, game and player classes. Those settings outlive both the
 * reader and the test, so the fixture records them before each test body and writes them back
 * afterwards. Within a test the parse calls build on one another: a later set is judged against
 * what an earlier one left. The decoding test needs no fixture, since it looks only at the
 * returned object.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/utils/SavedLaunchSettings.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/GameEnums.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/SoketConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

using namespace zelvo;
using platform::json::Json;

namespace {
class LaunchParameters : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so this snapshot is taken before the
    // test body changes a setting.
    testsupport::SavedLaunchSettings saved;
    void TearDown() override { saved.restore(); }
};
}  // namespace

TEST_F(LaunchParameters, ConstructionAppliesOnlyTheBuiltInSet) {
    ReadFlashVars::builtInServerPath("http://127.0.0.1:9/api v1/?a=b&c/");
    // Another path and a build other than -1 are put in first, so the checks show that the
    // constructor wrote both values and did not merely find them.
    HTTPConnect::serverPath("http://127.0.0.1:1/somewhere-else/");
    MainServerVars::FlashVersion(12);
    ReadFlashVars reader;
    EXPECT_EQ(HTTPConnect::serverPath(), "http://127.0.0.1:9/api v1/?a=b&c/");
    EXPECT_EQ(MainServerVars::FlashVersion(), -1);
}

TEST_F(LaunchParameters, BuildIsWrittenByEverySet) {
    ReadFlashVars reader;
    struct Case {
        Json set;
        std::int32_t build;
    };
    // One reader runs the cases in order, and neighbouring builds differ, so a set that failed to
    // write would show the build before it. Leading digits count ("61b" gives 61), text without
    // digits gives 0, and a missing, empty or null build gives -1. The closing 9 is what the null
    // check below relies on.
    const Case cases[] = {
        {Json{{"build", "57"}}, 57}, {Json::object(), -1},          {Json{{"build", 58}}, 58},
        {Json{{"build", "61b"}}, 61}, {Json{{"build", ""}}, -1},     {Json{{"build", " 7"}}, 7},
        {Json{{"build", "beta"}}, 0}, {Json{{"build", nullptr}}, -1}, {Json{{"build", "9"}}, 9},
    };
    for (const auto& c : cases) {
        reader.parse(c.set);
        EXPECT_EQ(MainServerVars::FlashVersion(), c.build) << c.set.dump();
    }
    reader.parse(nullptr);  // null changes nothing, not even the build
    EXPECT_EQ(MainServerVars::FlashVersion(), 9);
}

TEST_F(LaunchParameters, KeysApplyOnlyWithAValue) {
    ReadFlashVars reader;
    reader.parse(Json{{"serverPath", "http://127.0.0.1:8/api/"}, {"resourceUrl", "http://127.0.0.1:8/res/"},
                      {"goodZelvoId", "42"}, {"facebookClientID", "1234"}, {"objectPath", "http://127.0.0.1:8/og/"},
                      {"serverNodJSPort", "8081"}, {"serverNodJSHost", "127.0.0.1"}});
    // Empty, zero and null values leave every setting as it is.
    reader.parse(Json{{"serverPath", ""}, {"resourceUrl", nullptr}, {"goodZelvoId", 0}, {"facebookClientID", ""},
                      {"objectPath", ""}, {"serverNodJSPort", 0}, {"serverNodJSHost", ""}, {"appUrl", ""}});
    EXPECT_EQ(HTTPConnect::serverPath(), "http://127.0.0.1:8/api/");
    EXPECT_EQ(GameEnums::RESOURCE_PATH(), "http://127.0.0.1:8/res/");
    EXPECT_EQ(GameEnums::GOOD_ZELVO_AMULET_ID(), 42);
    EXPECT_EQ(FacebookConnect::APP_ID(), "1234");
    EXPECT_EQ(GameEnums::FACEBOOK_OBJECTS_PATH(), "http://127.0.0.1:8/og/");
    EXPECT_EQ(SoketConnect::port(), 8081);
    EXPECT_EQ(SoketConnect::host(), "127.0.0.1");
}

TEST_F(LaunchParameters, AppUrlGivesTheNamespace) {
    ReadFlashVars reader;
    const std::string before = MainServerVars::APP_NAMESPACE();
    reader.parse(Json{{"appUrl", "https://apps.example.com"}});  // no fourth piece: namespace kept
    EXPECT_EQ(MainServerVars::APP_URL(), "https://apps.example.com");
    EXPECT_EQ(MainServerVars::APP_NAMESPACE(), before);
    // Cut at the slashes, this address gives "https:", "", "apps.example.com", "zelvo-game" and
    // "", and the fourth piece is the namespace. The next address gives "other" in the same way,
    // and its "page" plays no part.
    reader.parse(Json{{"appUrl", "https://apps.example.com/zelvo-game/"}});
    EXPECT_EQ(MainServerVars::APP_URL(), "https://apps.example.com/zelvo-game/");
    EXPECT_EQ(MainServerVars::APP_NAMESPACE(), "zelvo-game");
    reader.parse(Json{{"appUrl", "https://apps.example.com/other/page"}});
    EXPECT_EQ(MainServerVars::APP_NAMESPACE(), "other");
}

TEST_F(LaunchParameters, PlayerRecordKeysAreCopied) {
    ReadFlashVars reader;
    // The user id arrives as text and is read back as a number, and a key that the record does not
    // have is passed over without an error.
    reader.parse(Json{{"auth_key", "token-one"}, {"user_id", "77"}, {"no_such_field", 1}});
    EXPECT_EQ(MainServerVars::user().authKey(), "token-one");
    EXPECT_EQ(MainServerVars::user().user_id(), 77);
    reader.parse(Json{{"serverPath", "http://127.0.0.1:8/"}});  // a set without the key keeps it
    EXPECT_EQ(MainServerVars::user().authKey(), "token-one");
}

TEST(LaunchParameterText, DecodesUrlEncodedSets) {
    // The doubled "&" adds no entry, "c" without "=" gets an empty text, and the broken escape
    // "%zz" stays as written. "%C3%A9" is two bytes that together make one UTF-8 letter.
    Json decoded = ReadFlashVars::decodeParameters("a=1&b=x%20y+z&&c&d=%zz&e=%C3%A9");
    EXPECT_EQ(decoded, (Json{{"a", "1"}, {"b", "x y z"}, {"c", ""}, {"d", "%zz"}, {"e", "é"}}));
    EXPECT_EQ(ReadFlashVars::decodeParameters(""), Json::object());
}
