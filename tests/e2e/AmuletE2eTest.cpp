// The built client, headless, against the stand-in server: the profile panel's big avatar with a
// worn animated amulet (its badge moves between two shots, and goes when the amulet's time runs
// out while the avatar stays), and a social-network player's profile picture from the Graph
// stand-in. The runs' pictures are kept in the build folder (tests/e2e/).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "e2e/ClientRun.h"
#include "support/DevServer.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// Where the profile panel's big avatar stands on the 1100 x 724 stage, badge included.
constexpr Area AVATAR{860, 0, 120, 100};
constexpr std::uint32_t DEFAULT_AVATAR_RGB = 0x707880, PROFILE_PICTURE_RGB = 0x30a050;

fs::path writeScript(const std::string& name, const std::string& steps) {
    const fs::path script = outputDir() / (name + "-steps.txt");
    std::ofstream(script) << steps;
    return script;
}

// The pixels that differ between two shots, and the box around them.
struct Difference {
    long count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Difference differ(const platform::canvas::BitmapData& a, const platform::canvas::BitmapData& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
                ++d.count;
                d.left = std::min(d.left, x), d.top = std::min(d.top, y);
                d.right = std::max(d.right, x), d.bottom = std::max(d.bottom, y);
            }
    return d;
}

TEST(AmuletE2e, TheProfilesAvatarWearsTheAnimatedBadgeUntilTheAmuletRunsOut) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string deviceId = freshDeviceId();
    const std::string animation = server.url("/res/sng/amulet_wheel_middle.amb");
    // The life time counts from the login answer, which comes some seconds before the game screen
    // (start-up's five-second wait included): it runs out between the second and the third shot.
    server.control("POST", "game/record",
                   Json{{"device_id", deviceId},
                        {"fields", {{"amulet", {{"id", 9}, {"type_amulet", 1}, {"name", "Wheel"},
                                                {"middle_image", server.url("/res/amulets/amulet_7_middle.png")},
                                                {"middle_animations", animation}, {"timer_seconds", 19}}}}}});
    const fs::path settings = writeSettings(server, outputDir() / "amulet-badge-settings.json", deviceId);
    const fs::path first = outputDir() / "amulet-badge-1.png", second = outputDir() / "amulet-badge-2.png",
                   gone = outputDir() / "amulet-badge-gone.png";
    for (const auto& f : {first, second, gone}) fs::remove(f);
    const fs::path script = writeScript("amulet-badge", "wait 14000\nshot " + first.string() + "\nframes 5\nshot " +
                                                            second.string() + "\nwait 12000\nshot " + gone.string() + "\n");
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string()}), 0);

    EXPECT_EQ(server.requests("/res/sng/amulet_wheel_middle.amb").size(), 1u) << "the animation was fetched once";
    EXPECT_TRUE(server.requests("/res/amulets/amulet_7_middle.png").empty()) << "an animated amulet is never shown still";
    const auto a = readPng(first), b = readPng(second), c = readPng(gone);
    ASSERT_TRUE(a && b && c);
    EXPECT_GT(pixelsNear(*a, AVATAR, DEFAULT_AVATAR_RGB, 12), 300) << "the default picture in the avatar";
    const auto moved = differ(*a, *b);
    EXPECT_GT(moved.count, 20) << "the badge plays";
    EXPECT_GE(moved.left, AVATAR.x);
    EXPECT_LE(moved.right, AVATAR.x + AVATAR.width);
    EXPECT_GE(moved.top, AVATAR.y);
    EXPECT_LE(moved.bottom, AVATAR.y + AVATAR.height) << "only the badge changed";
    const auto after = differ(*b, *c);
    EXPECT_GT(after.count, 100) << "the badge went";
    EXPECT_GT(pixelsNear(*c, AVATAR, DEFAULT_AVATAR_RGB, 12), 300) << "the avatar stays";
}

TEST(AmuletE2e, ASocialNetworkPlayerShowsTheGraphStandInsProfilePicture) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string deviceId = freshDeviceId();
    server.control("POST", "game/device-account", Json{{"device_id", deviceId}, {"fb_token", "stand-in-social-token"}});
    const fs::path settings = writeSettings(server, outputDir() / "amulet-social-settings.json", deviceId,
        Json{{"social", {{"supported", true}, {"session", {{"token", "stand-in-social-token"}}}}}});
    const fs::path shot = outputDir() / "avatar-social.png";
    fs::remove(shot);
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script",
                         writeScript("avatar-social", "wait 14000\nshot " + shot.string() + "\n").string()}),
              0);
    const Json asked = server.requests("/graph/100001/picture");
    ASSERT_EQ(asked.size(), 1u) << server.requests().dump();
    EXPECT_EQ(asked[0]["rawQuery"], "width=80&height=80");
    const auto picture = readPng(shot);
    ASSERT_TRUE(picture);
    EXPECT_GT(pixelsNear(*picture, AVATAR, PROFILE_PICTURE_RGB, 16), 300) << "the profile picture in the avatar";
}

}  // namespace
