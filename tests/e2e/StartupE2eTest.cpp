// The built client, headless, against the stand-in server: a fresh guest goes through the whole
// start-up and the last frame shows the game screen, not the preloader.
//
// The picture is kept in the build folder (tests/e2e/startup.png) for a person to look at.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas/BitmapData.h"
#include "support/DevServer.h"

extern char** environ;

namespace {

using testsupport::DevServer;
using Json = DevServer::Json;
namespace fs = std::filesystem;

// Runs the client with its arguments and waits for it; its exit status.
int runClient(const std::vector<std::string>& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(entry);
    }
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> argv{const_cast<char*>(ZELVO_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, ZELVO_BINARY, nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string freshDeviceId() {
    std::random_device rd;
    return "e2e-" + std::to_string(rd()) + std::to_string(rd());
}

// The share of the picture's pixels whose colour is within `tolerance` of `rgb`.
double shareOf(const platform::canvas::BitmapData& shot, std::uint32_t rgb, int tolerance) {
    long hits = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const std::uint32_t p = shot.getPixel32(x, y);
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((p >> shift) & 0xff) - int((rgb >> shift) & 0xff)) <= tolerance;
            hits += near;
        }
    }
    return double(hits) / double((shot.height() / 2) * (shot.width() / 2));
}

TEST(StartupE2e, AFreshGuestReachesTheGameScreen) {
    DevServer& server = DevServer::shared();
    server.reset();
    const fs::path dir = fs::path(ZELVO_BINARY).parent_path().parent_path() / "tests" / "e2e";
    fs::create_directories(dir);
    const fs::path settings = dir / "startup-settings.json";
    const fs::path shot = dir / "startup.png";
    fs::remove(shot);
    const std::string deviceId = freshDeviceId();
    std::ofstream(settings) << Json{{"apiBase", server.url("/")},
                                    {"liveHost", "127.0.0.1"},
                                    {"livePort", server.port()},
                                    {"graphBase", server.url("/graph/")},
                                    {"display", "headless"},
                                    {"devices", {{"device", {{"description", "Linux x86_64"}, {"uniqueId", deviceId}}}}}}
                                   .dump(2);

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
    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto picture = platform::canvas::BitmapData::decodePNG(bytes);
    ASSERT_TRUE(picture) << "no screenshot at " << shot;
    EXPECT_EQ(picture->width(), 1100);
    EXPECT_EQ(picture->height(), 724);
    EXPECT_LT(shareOf(*picture, 0x1a2244, 10), 0.05) << "the preloader's background is still there";
    EXPECT_LT(shareOf(*picture, 0xe0b44c, 12), 0.002) << "the preloader's bar is still there";
}

}  // namespace
