// The built client, headless, against the stand-in server: a fresh guest goes through the whole
// start-up and the last frame shows the game screen, not the preloader.
//
// The picture is kept in the build folder (tests/e2e/startup.png) for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

TEST(StartupE2e, AFreshGuestReachesTheGameScreen) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const fs::path dir = outputDir();
    const fs::path shot = dir / "startup.png";
    fs::remove(shot);
    const std::string deviceId = freshDeviceId();
    const fs::path settings = writeSettings(server, dir / "startup-settings.json", deviceId);

    // On the real clock, so that the answers and the atlases arrive in the client's own time:
    // 720 frames are 15 seconds or more (fewer frames a second on a busy machine only lengthen
    // the run), and the start-up takes about eight.
    const int status = runClient({"--settings", settings.string(), "--headless", "--frames", "720",
                                  "--screenshot", shot.string()});
    ASSERT_EQ(status, 0);

    // The server saw a guest of this device log in and made the player.
    const Json logins = server.requests("/users/login");
    ASSERT_EQ(logins.size(), 1u) << logins.dump();
    bool ours = false;
    for (const auto& [k, v] : logins[0]["form"].items())
        if (v[0] == "device_id") ours = v[1] == deviceId;
    EXPECT_TRUE(ours);
    const Json players = server.control("GET", "game/players")["players"];
    bool made = false;
    for (const auto& p : players) made = made || (p["device_id"] == deviceId && p["facebook_id"].is_null());
    EXPECT_TRUE(made) << players.dump();

    // The picture: the stage's size, and none of the preloader left (its navy tiles and its gold
    // bar panel), while the game screen shows.
    const auto picture = readPng(shot);
    ASSERT_TRUE(picture) << "no screenshot at " << shot;
    EXPECT_EQ(picture->width(), 1100);
    EXPECT_EQ(picture->height(), 724);
    EXPECT_LT(shareOf(*picture, 0x1a2244, 10), 0.05) << "the preloader's background is still there";
    EXPECT_LT(shareOf(*picture, 0xe0b44c, 12), 0.002) << "the preloader's bar is still there";
}

}  // namespace
