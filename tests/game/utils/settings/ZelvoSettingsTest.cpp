/*
 * Checks that settings start from usable defaults, that a JSON object overrides the keys it gives,
 * and that bad input is refused with std::invalid_argument. fromFile() is held to the same rule
 * for a missing file and for broken JSON. Addresses derived from other settings, such as the image
 * server, are checked along with the plain values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/json/Json.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo::test {
namespace {

using Json = platform::json::Json;

TEST(ZelvoSettings, DefaultsPointAtTheStandInServerAndAFileReplacesWhatItGives) {
    const ZelvoSettings d;
    EXPECT_EQ(d.apiBase, "http://127.0.0.1:8080/");
    EXPECT_EQ(d.liveHost, "127.0.0.1");
    EXPECT_EQ(d.livePort, 8080);
    EXPECT_EQ(d.pushTimeoutMs, 10000);
    EXPECT_EQ(d.billingPublicKey.size(), 392u);
    EXPECT_EQ(d.deviceSettings()["social"]["graphBase"], "http://127.0.0.1:8080/graph/");

    const auto s = ZelvoSettings::fromJson(Json{{"apiBase", "http://127.0.0.1:9000/api"},
                                                {"livePort", 9001},
                                                {"fanPageId", "424242"},
                                                {"display", "headless"},
                                                {"devices", {{"push", {{"outcome", "failed"}}}}}});
    EXPECT_EQ(s.apiBase, "http://127.0.0.1:9000/api/") << "the base ends in /";
    EXPECT_EQ(s.livePort, 9001);
    EXPECT_EQ(s.fanPageId, "424242");
    EXPECT_EQ(s.display, ZelvoSettings::Display::Headless);
    // A key missing from the JSON keeps its default.
    EXPECT_EQ(s.graphBase, d.graphBase);
    EXPECT_EQ(s.deviceSettings()["push"]["outcome"], "failed");

    // The image server follows the resource base unless it is given.
    EXPECT_EQ(d.imageServer(), "http://127.0.0.1:8080/res/images/");
    EXPECT_EQ(ZelvoSettings::fromJson(Json{{"resourceBase", "http://127.0.0.1:9002"}}).imageServer(),
              "http://127.0.0.1:9002/res/images/");
    // A given image base gets its closing slash but no res/images/ part, unlike one derived from
    // the resource base.
    EXPECT_EQ(ZelvoSettings::fromJson(Json{{"imageBase", "http://127.0.0.1:9003/pics"}}).imageServer(),
              "http://127.0.0.1:9003/pics/");
}

TEST(ZelvoSettings, BadSettingsAreRefusedNamingTheKey) {
    // Pairs a refused root with the text its error message must contain. The cases cover wrong
    // types, a scheme other than http, a port above 65535, a negative timeout, an id with path
    // characters and a misspelt key, which is refused rather than ignored.
    const std::pair<Json, const char*> cases[] = {
        {Json{{"apiBase", 5}}, "apiBase"},
        {Json{{"apiBase", "ftp://127.0.0.1/"}}, "apiBase"},
        {Json{{"livePort", 70000}}, "livePort"},
        {Json{{"livePort", "80"}}, "livePort"},
        {Json{{"pushTimeoutMs", -1}}, "pushTimeoutMs"},
        {Json{{"display", "tv"}}, "display"},
        {Json{{"devices", "none"}}, "devices"},
        {Json{{"fanPageId", "12/../34"}}, "fanPageId"},
        {Json{{"fanPageId", ""}}, "fanPageId"},
        {Json{{"fanPageId", 123}}, "fanPageId"},
        {Json{{"apiBsae", "http://127.0.0.1/"}}, "apiBsae"},
        {Json::array(), "object"},
    };
    for (const auto& [root, key] : cases) {
        try {
            ZelvoSettings::fromJson(root);
            // Reached when nothing was thrown. ADD_FAILURE does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << root.dump();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
}

TEST(ZelvoSettings, AFileThatCannotBeReadOrIsNoJsonIsRefused) {
    EXPECT_THROW(ZelvoSettings::fromFile("/nonexistent/zelvo-settings.json"), std::invalid_argument);
    const std::string path = ::testing::TempDir() + "zelvo-settings-test.json";
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before fromFile() opens it. The later write truncates the file and starts afresh.
    std::ofstream(path) << "{\"apiBase\": ";
    EXPECT_THROW(ZelvoSettings::fromFile(path), std::invalid_argument);
    std::ofstream(path) << R"({"liveHost": "127.0.0.1", "pushTimeoutMs": 250})";
    EXPECT_EQ(ZelvoSettings::fromFile(path).pushTimeoutMs, 250);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace zelvo::test
