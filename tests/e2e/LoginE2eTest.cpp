// The built client, headless, against the stand-in server, through its login screens: the
// social-network login of the SDK stand-in, a cancelled one followed by a named guest typed in
// through an input script, the spinner while the nickname screen's login is held, and "Try
// again" on the server-error window after a failed spin.
//
// The taps stand where the screens put their controls on the 1100 x 724 stage: the login
// screen's button (550, 372) and guest link (550, 650), the nickname screen's input (550, 342)
// and "Submit" (550, 419), the error window's "Try again" (557, 454), drum 2 (DRUM2_X, DRUM2_Y). The runs' pictures are kept
// in the build folder (tests/e2e/).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/ClientRun.h"
#include "support/DevServer.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr const char* SOCIAL_TOKEN = "stand-in-social-token";  // the Graph stand-in's default user
// The middle of drum 2 (the third of five) on the stage, where its faces show at rest.
constexpr int DRUM2_X = 500, DRUM2_Y = 358;

fs::path writeScript(const std::string& name, const std::string& steps) {
    const fs::path script = outputDir() / (name + "-steps.txt");
    std::ofstream(script) << steps;
    return script;
}

Json playersOf(DevServer& server, const std::string& deviceId) {
    Json out = Json::array();
    const Json all = server.control("GET", "game/players");
    for (const auto& p : all["players"])
        if (p["device_id"] == deviceId) out.push_back(p);
    return out;
}

// The start-up login is refused, so the login screen shows; its button logs in through the SDK,
// which reports a logged-in user, and the server answers that user's player.
TEST(LoginE2e, TheSocialLoginOfTheLoginScreenReachesTheGameAsASocialNetworkUser) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "game/login-errors", Json{{"times", 1}});
    const std::string deviceId = freshDeviceId();
    const fs::path settings = writeSettings(server, outputDir() / "login-social-settings.json", deviceId,
        Json{{"social", {{"supported", true}, {"login", {{"outcome", "loggedIn"}, {"token", SOCIAL_TOKEN}}}}}});
    // Start-up takes about eight seconds; the login answer is read a second after it comes.
    const fs::path script = writeScript("login-social", "wait 14000\ndown 550 372\nup 550 372\nwait 6000\n");
    const fs::path shot = outputDir() / "login-social.png";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string(), "--screenshot",
                         shot.string()}),
              0);

    const Json logins = server.requests("/users/login");
    ASSERT_EQ(logins.size(), 2u) << "the start-up's and the login screen's";
    EXPECT_EQ(formValue(logins[0], "fb_token"), "<absent>");
    EXPECT_TRUE(formValue(logins[1], "fb_token") == SOCIAL_TOKEN) << "the SDK's token reaches the server";
    EXPECT_EQ(formValue(logins[1], "device_id"), deviceId);
    EXPECT_EQ(formValue(logins[1], "username"), "<absent>");
    const Json players = playersOf(server, deviceId);
    ASSERT_EQ(players.size(), 1u) << players.dump();
    EXPECT_FALSE(players[0]["facebook_id"].is_null()) << "a social-network player";
    EXPECT_EQ(players[0]["logins"], 1);
}

// The device's player is a social-network user whose native login the player cancels: start-up
// ends on the login screen, where "Play as guest" and a typed nickname log in a named guest.
TEST(LoginE2e, ACancelledSocialLoginLeavesTheLoginScreenWhereANamedGuestLogsIn) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string deviceId = freshDeviceId();
    server.control("POST", "game/device-account", Json{{"device_id", deviceId}, {"fb_token", SOCIAL_TOKEN}});
    const fs::path settings = writeSettings(server, outputDir() / "login-guest-settings.json", deviceId,
                                            Json{{"social", {{"supported", true}, {"login", {{"outcome", "cancelled"}}}}}});
    const fs::path loginShot = outputDir() / "login-screen.png";
    fs::remove(loginShot);
    const fs::path script = writeScript("login-guest", "wait 14000\nshot " + loginShot.string() +
                                                           "\ndown 550 650\nup 550 650\nwait 1000\n"
                                                           "down 550 342\nup 550 342\ntext \"  Kit Tester \"\nwait 500\n"
                                                           "down 550 419\nup 550 419\nwait 6000\n");
    const fs::path shot = outputDir() / "login-guest.png";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string(), "--screenshot",
                         shot.string()}),
              0);
    EXPECT_TRUE(fs::exists(loginShot));

    const Json logins = server.requests("/users/login");
    ASSERT_EQ(logins.size(), 2u) << "the start-up's and the nickname screen's";
    EXPECT_EQ(formValue(logins[1], "username"), "  Kit Tester ") << "sent as typed";
    EXPECT_EQ(formValue(logins[1], "fb_token"), "");
    EXPECT_EQ(formValue(logins[1], "device_id"), deviceId);
    bool guest = false;
    for (const auto& p : playersOf(server, deviceId))
        guest = guest || (p["facebook_id"].is_null() && p["username"] == "Kit Tester" && p["logins"] == 1);
    EXPECT_TRUE(guest) << playersOf(server, deviceId).dump();
}

// A nickname of characters of two bytes each: one character is too short and "Submit" sends
// nothing; with a second one the login carries the name as typed and the game screen follows
// (its right arrow spins). A second run drags drum 2 to the right on the game screen.
TEST(LoginE2e, ANicknameOfTwoMultiByteCharactersLogsInAndADragOnTheDrumSpins) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string deviceId = freshDeviceId();
    server.control("POST", "game/device-account", Json{{"device_id", deviceId}, {"fb_token", SOCIAL_TOKEN}});
    const fs::path settings = writeSettings(server, outputDir() / "login-nickname-settings.json", deviceId,
                                            Json{{"social", {{"supported", true}, {"login", {{"outcome", "cancelled"}}}}}});
    const std::string first = "\xC3\xA9", second = "\xC3\xBC";  // e and u with accents: two bytes each
    ASSERT_EQ(first.size(), 2u);
    const fs::path nameShot = outputDir() / "login-nickname.png";
    fs::remove(nameShot);
    const fs::path script = writeScript("login-nickname", "wait 14000\ndown 550 650\nup 550 650\nwait 1000\n"
                                                          "down 550 342\nup 550 342\ntext \"" + first + "\"\nwait 500\n"
                                                          "down 550 419\nup 550 419\nwait 2000\n"
                                                          "down 550 342\nup 550 342\ntext \"" + second + "\"\nwait 500\n"
                                                          "shot " + nameShot.string() + "\n"
                                                          "down 550 419\nup 550 419\nwait 6000\nkey 39\nwait 3000\n");
    const fs::path shot = outputDir() / "login-nickname-game.png";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string(), "--screenshot",
                         shot.string()}),
              0);
    EXPECT_TRUE(fs::exists(nameShot));
    const Json logins = server.requests("/users/login");
    ASSERT_EQ(logins.size(), 2u) << "the start-up's and one from the nickname screen: " << logins.dump();
    EXPECT_EQ(formValue(logins[1], "username"), first + second) << "sent as typed";
    const Json spins = server.requests("/vadar");
    ASSERT_EQ(spins.size(), 1u) << "the game screen's right arrow";
    EXPECT_EQ(param(spins[0], "direction"), "1");

    // The second run: a fresh guest's game screen; the finger goes down on drum 2, moves 25 times
    // 4 px to the right a frame apart (50 degrees in half a second) and lifts.
    server.reset();
    withoutStartBonus(server);
    const std::string dragDevice = freshDeviceId();
    // A player past the tutorial: no hint stands over the drum.
    server.control("POST", "game/record", Json{{"device_id", dragDevice}, {"fields", {{"tutorial_step", 2}}}});
    const fs::path dragSettings = writeSettings(server, outputDir() / "drum-drag-settings.json", dragDevice);
    std::string steps = "wait 14000\ndown " + std::to_string(DRUM2_X) + " " + std::to_string(DRUM2_Y) + "\n";
    int x = DRUM2_X;
    for (int i = 0; i < 25; ++i) steps += "frames 1\nmove " + std::to_string(x += 4) + " " + std::to_string(DRUM2_Y) + "\n";
    steps += "up " + std::to_string(x) + " " + std::to_string(DRUM2_Y) + "\nwait 500\n";
    const fs::path dragShot = outputDir() / "drum-drag.png";
    steps += "shot " + dragShot.string() + "\nwait 3000\n";
    ASSERT_EQ(runClient({"--settings", dragSettings.string(), "--headless", "--script",
                         writeScript("drum-drag", steps).string()}),
              0);
    const Json dragSpins = server.requests("/vadar");
    ASSERT_EQ(dragSpins.size(), 1u) << dragSpins.dump();
    EXPECT_EQ(param(dragSpins[0], "direction"), "1") << "to the right: red";
}

// While the server holds the nickname screen's login back, the spinner under "Submit" turns:
// two shots a few frames apart differ there and only there. Once the login is let through, the
// game screen shows the built-in background wherever nothing covers it.
TEST(LoginE2e, TheSpinnerTurnsWhileTheLoginIsHeldAndTheGameScreenShowsTheBuiltInBackground) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string deviceId = freshDeviceId();
    server.control("POST", "game/device-account", Json{{"device_id", deviceId}, {"fb_token", SOCIAL_TOKEN}});
    const fs::path settings = writeSettings(server, outputDir() / "login-spinner-settings.json", deviceId,
                                            Json{{"social", {{"supported", true}, {"login", {{"outcome", "cancelled"}}}}}});
    const fs::path first = outputDir() / "login-spinner-1.png";
    const fs::path second = outputDir() / "login-spinner-2.png";
    const fs::path shot = outputDir() / "login-spinner-game.png";
    for (const auto& f : {first, second, shot}) fs::remove(f);
    const fs::path script = writeScript("login-spinner", "wait 14000\ndown 550 650\nup 550 650\nwait 1000\n"
                                                         "down 550 342\nup 550 342\ntext \"Spinner Tester\"\nwait 500\n"
                                                         "down 550 419\nup 550 419\nwait 500\nshot " +
                                                             first.string() + "\nframes 3\nshot " + second.string() +
                                                             "\nwait 12000\n");
    int status = -1;
    std::thread client([&] {
        status = runClient({"--settings", settings.string(), "--headless", "--script", script.string(),
                            "--screenshot", shot.string()});
    });
    // The start-up's login goes through; the nickname screen's is held until the shots are taken.
    bool held = false;
    try {
        server.waitForRequests("/users/login", 1, "answered", std::chrono::seconds(30));
        server.addRule({{"path", "/users/login"}, {"action", "hold"}, {"times", 1}});
        server.waitForRequests("/users/login", 1, "held", std::chrono::seconds(40));
        held = true;
        for (int i = 0; i < 400 && !fs::exists(second); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the file written out
    server.release("/users/login");
    client.join();
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(held);

    const auto a = readPng(first);
    const auto b = readPng(second);
    ASSERT_TRUE(a && b) << "the two shots of the held login";
    int left = a->width(), top = a->height(), right = -1, bottom = -1;
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x)
            if (a->getPixel32(x, y) != b->getPixel32(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "the spinner did not move between the shots";
    // Only the spinner (48 x 48, centred under the nickname input, which ends at y 365) moved.
    EXPECT_LE(right - left + 1, 50);
    EXPECT_LE(bottom - top + 1, 50);
    EXPECT_NEAR((left + right) / 2.0, 550, 6);
    EXPECT_GT(top, 365);
    EXPECT_LT(bottom, 520);

    const auto game = readPng(shot);
    const auto background = readPng(fs::path(ZELVO_BINARY).parent_path().parent_path() / "assets" / "embedded" /
                                     "game_main_bg.png");
    ASSERT_TRUE(game && background);
    ASSERT_EQ(game->width(), background->width());
    // The left of the screen between the top button panel and the friends panel, where no panel
    // stands.
    long same = 0, looked = 0;
    for (int y = 80; y < 136; ++y)
        for (int x = 4; x < 200; ++x, ++looked) {
            const std::uint32_t p = game->getPixel32(x, y), q = background->getPixel32(x, y);
            bool near = true;
            for (int shift : {16, 8, 0}) near = near && std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) <= 2;
            same += near;
        }
    EXPECT_GT(double(same) / double(looked), 0.98) << "the built-in background does not show";
}

// A guest's spin keeps failing: the error window's "Try again" logs in again.
TEST(LoginE2e, TryAgainOnTheErrorWindowLogsInAgain) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.addRule({{"path", "/vadar"}, {"action", "answer"}, {"status", 500}, {"body", "Internal error"}});
    const std::string deviceId = freshDeviceId();
    const fs::path settings = writeSettings(server, outputDir() / "login-again-settings.json", deviceId);
    const fs::path errorShot = outputDir() / "login-error-window.png";
    fs::remove(errorShot);
    // The right arrow spins; the spin's failure opens the window.
    const fs::path script = writeScript("login-again", "wait 14000\nkey 39\nwait 4000\nshot " + errorShot.string() +
                                                           "\ndown 557 454\nup 557 454\nwait 4000\n");
    const fs::path shot = outputDir() / "login-again.png";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string(), "--screenshot",
                         shot.string()}),
              0);
    EXPECT_TRUE(fs::exists(errorShot));
    EXPECT_GE(server.requests("/vadar").size(), 1u) << "the spin went out";
    const Json logins = server.requests("/users/login");
    ASSERT_EQ(logins.size(), 2u) << "the start-up's and the re-login";
    EXPECT_EQ(formValue(logins[1], "device_id"), deviceId);
    EXPECT_EQ(formValue(logins[1], "fb_token"), "") << "a guest's token";
    const Json players = playersOf(server, deviceId);
    ASSERT_EQ(players.size(), 1u) << players.dump();
    EXPECT_EQ(players[0]["logins"], 2);
}

}  // namespace
