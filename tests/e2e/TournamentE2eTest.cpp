// The built client, headless, against the stand-in server's tournaments: a guest whom the control
// API has put into a round starts with the round start overlay (3, 2, 1, START) and plays on the
// tournament background with the tournament's id on every spin; the round ends by the stand-in's
// clock ("round_end"), by the client's own countdown, or is cut off by the tournament's end.
//
// What the client did is read from its debug trace: the overlay writes each of its steps with the
// frame it came in, and the popup manager every window it opened. The script of the first run
// goes on from one state of the client to the next by awaiting files the test creates when the
// trace (or the stand-in) shows that state: the overlay's atlases in, the overlay hidden, the
// round-ended window open and closed, the second spin sent. Only the pictures of the countdown
// are timed: the "Getting ready" form a second after the atlases, then one every third frame
// through the countdown (each count zooms and fades over 50 frames, so a picture every few frames
// catches it whatever the machine's speed). The test keeps those of the "Getting ready" form, of
// the first count and of the tournament background once the overlay is gone, and the pictures of
// the round-ended window and of the screen after it, in the build folder (tests/e2e/tournament-*.png)
// for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr int kTournament = 7;
// The pictures through the overlay, from its atlases in: the form stands 4 s, fades for 1 s, then
// a count a second. The waits are on the runtime's clock, as the overlay's own steps.
constexpr int kReadyShotMs = 1000;
constexpr int kCountShotsFromMs = 4600;
constexpr int kCountShots = 60;
constexpr int kCountShotEveryFrames = 3;
constexpr int kShots = kCountShots;

// Where the cube of the overlay stands (200 x 200, its centre 70 px above the stage's middle), its
// stand-in colour, the pale gold of the countdown, and the spin buttons.
constexpr Area kCube{450, 192, 200, 200};
constexpr std::uint32_t kCubeColour = 0xC0C8D0;
constexpr std::uint32_t kPaleGold = 0xF5DFA4;
constexpr Area kCentre{350, 200, 400, 320};
constexpr Area kBlueButton{150, 615, 125, 80};
constexpr std::uint32_t kBlue = 0x2F6FD0;
// A strip of the background beside the drums, where only the background shows.
constexpr Area kBackdrop{0, 300, 120, 200};
constexpr std::uint32_t kTournamentBackground = 0x1F5F80;

// A run of the client as a fresh guest whom the control API has put into a round of the
// tournament with `timeLeft` seconds; its files in the build folder are named after `name`.
struct Scene {
    fs::path dir;
    fs::path settings;
    fs::path trace;
    fs::path script;
    std::vector<std::string> args() const {
        return {"--settings", settings.string(), "--headless", "--script", script.string()};
    }
};

Scene prepare(DevServer& server, const std::string& name, double timeLeft, bool holdRoundEnds = false) {
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "game/tournaments",
                   {{"id", kTournament}, {"title", "Spring cup"}, {"round_time", 60}, {"package", {{"price", 250}}}});
    if (holdRoundEnds) server.control("POST", "game/hold-round-ends", {{"hold", true}});
    const std::string device = freshDeviceId();
    server.control("POST", "game/tournament-round",
                   {{"tournament_id", kTournament}, {"device_id", device}, {"time_left", timeLeft}});
    Scene scene;
    scene.dir = outputDir();
    scene.settings = writeSettings(server, scene.dir / ("tournament-" + name + "-settings.json"), device);
    scene.trace = scene.dir / ("tournament-" + name + "-trace.txt");
    scene.script = scene.dir / ("tournament-" + name + "-steps.txt");
    fs::remove(scene.trace);
    return scene;
}

// The frame number written at the end of a trace line ("... at frame N"), or -1.
long frameOf(const std::string& line) {
    const auto at = line.rfind("at frame ");
    return at == std::string::npos ? -1 : std::atol(line.c_str() + at + 9);
}
long firstFrame(const fs::path& trace, const std::string& part) {
    const auto lines = linesWith(trace, part);
    return lines.empty() ? -1 : frameOf(lines.front());
}

// A line win worth a few points and no bonus symbol: no wheel or other window holds the spin.
const Json kLineWin = {{"fistLine", {2, 4, 5, 6, 7}}, {"secondLine", {3, 3, 3, 2, 4}}, {"thirdLine", {6, 0, 8, 1, 2}}};

std::string shotName(const std::string& prefix, int i) { return prefix + "-" + std::to_string(i) + ".png"; }

// The first picture of the run from `from` on for which `fits` holds, moved to `keep`; its
// number, or -1 (the pictures looked at are left in place).
int keepFirst(const fs::path& dir, const std::string& prefix, int from, const fs::path& keep,
              const std::function<bool(const platform::canvas::BitmapData&)>& fits) {
    for (int i = std::max(from, 0); i < kShots; ++i) {
        const fs::path file = dir / shotName(prefix, i);
        const auto shot = readPng(file);
        if (!shot || !fits(*shot)) continue;
        fs::rename(file, keep);
        return i;
    }
    return -1;
}

TEST(TournamentE2e, ARoundStartsWithTheOverlayAndEndsByTheStandInsClock) {
    DevServer& server = DevServer::shared();
    const Scene scene = prepare(server, "round", 60);
    // Both spins stop on a line win, so that each is over once its drums stand.
    server.control("POST", "game/vadar", Json{{"answer", kLineWin}, {"times", 2}});
    const fs::path& dir = scene.dir;
    const fs::path& trace = scene.trace;
    const std::string prefix = "tournament-run";
    const fs::path ended = dir / "tournament-round-ended.png";
    const fs::path normal = dir / "tournament-normal.png";
    const fs::path ready = dir / "tournament-getting-ready.png";
    const fs::path skin = dir / "tournament-skin.png";
    // The files the script awaits, one for each state of the client it goes on from.
    const fs::path go = dir / "tournament-round-go";
    const fs::path overlayGone = dir / "tournament-round-overlay-gone";
    const fs::path windowOpen = dir / "tournament-round-window-open";
    const fs::path windowClosed = dir / "tournament-round-window-closed";
    const fs::path secondSpin = dir / "tournament-round-second-spin";
    const std::vector<fs::path> gates = {go, overlayGone, windowOpen, windowClosed, secondSpin};
    for (const auto& f : {ended, normal, ready, skin}) fs::remove(f);
    for (const auto& f : gates) fs::remove(f);
    {
        std::ofstream steps(scene.script);
        steps << "await " << go.string() << "\nwait " << kReadyShotMs << "\nshot " << ready.string() << "\n";
        steps << "wait " << (kCountShotsFromMs - kReadyShotMs) << "\n";
        for (int i = 0; i < kCountShots; ++i)
            steps << "frames " << kCountShotEveryFrames << "\nshot " << (dir / shotName(prefix, i)).string() << "\n";
        // The tournament background once the overlay, START and all, is gone.
        steps << "await " << overlayGone.string() << "\nshot " << skin.string() << "\n";
        // A spin of the round; meanwhile the test moves the stand-in's clock past the round's end,
        // and the round-ended window opens when the drums stand.
        steps << "down 880 650\nup 880 650\nawait " << windowOpen.string() << "\nwait 1000\nshot " << ended.string()
              << "\n";
        steps << "key 27\nawait " << windowClosed.string() << "\nwait 2000\nshot " << normal.string() << "\n";
        steps << "key 39\nawait " << secondSpin.string() << "\nwait 2000\n";
    }
    const pid_t client = spawnClient(scene.args(), trace);
    ASSERT_GT(client, 0);
    EXPECT_TRUE(release(trace, "round loader: atlases in", go)) << "the overlay's atlases came in";
    EXPECT_TRUE(release(trace, "round loader: hidden", overlayGone)) << "the overlay went";
    bool advanced = false;
    try {
        server.waitForRequests("/vadar", 1, {}, std::chrono::milliseconds(120000));
        const Json ran = server.control("POST", "game/clock", {{"advance", 61}})["ran"];
        advanced = ran.size() == 1 && ran[0]["clients"] == 1;
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(release(trace, "popup opened: CEndedRound", windowOpen)) << "the round-ended window opened";
    EXPECT_TRUE(release(trace, "popup closed: CEndedRound", windowClosed)) << "the round-ended window closed";
    try {
        server.waitForRequests("/vadar", 2, {}, std::chrono::milliseconds(120000));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    std::ofstream(secondSpin) << "go";
    ASSERT_EQ(waitClient(client), 0);
    for (const auto& f : gates) fs::remove(f);
    EXPECT_TRUE(advanced) << "the round's end reached the client";

    // The overlay: the round's length, then 3, 2, 1 and START in order, then gone.
    const long shown = firstFrame(trace, "round loader: shown");
    const auto shownLines = linesWith(trace, "round loader: shown");
    ASSERT_EQ(shownLines.size(), 1u);
    EXPECT_NE(shownLines[0].find("Earn as much as possible zelvo points  during Round time (1 min.)"), std::string::npos)
        << shownLines[0];
    const long three = firstFrame(trace, "round loader: count 3");
    const long two = firstFrame(trace, "round loader: count 2");
    const long one = firstFrame(trace, "round loader: count 1");
    const long start = firstFrame(trace, "round loader: count START");
    const long hidden = firstFrame(trace, "round loader: hidden");
    EXPECT_LT(shown, three);
    EXPECT_LT(three, two);
    EXPECT_LT(two, one);
    EXPECT_LT(one, start);
    EXPECT_LT(start, hidden);
    EXPECT_TRUE(linesWith(trace, "round loader: atlases missing").empty());

    // One round-ended window, closed by the script.
    EXPECT_EQ(linesWith(trace, "popup opened: CEndedRound").size(), 1u);
    EXPECT_EQ(linesWith(trace, "popup closed: CEndedRound").size(), 1u);

    // The spins: the first of the round carries its id, the one after the round none.
    const Json spins = server.requests("/vadar");
    ASSERT_EQ(spins.size(), 2u);
    EXPECT_EQ(param(spins[0], "tournament_id"), std::to_string(kTournament));
    EXPECT_EQ(param(spins[1], "tournament_id"), "");

    // The pictures, told apart by what they show: "Getting ready" with the cube; the first count
    // as the first picture with the texts faded and a count on it.
    const fs::path count3 = dir / "tournament-count-3.png";
    const double buttonArea = kBlueButton.width * kBlueButton.height;
    const auto gameScreen = [&](const platform::canvas::BitmapData& shot) {
        return pixelsNear(shot, kBlueButton, kBlue, 70) / buttonArea > 0.2;
    };
    const auto readyShot = readPng(ready);
    ASSERT_TRUE(readyShot) << "no picture of the Getting ready form";
    EXPECT_FALSE(gameScreen(*readyShot)) << "the overlay covers the game screen";
    EXPECT_GT(pixelsNear(*readyShot, kCube, kCubeColour, 30, 2), 1000) << "the cube of the Getting ready form";
    const int countAt = keepFirst(dir, prefix, 0, count3, [&](const auto& shot) {
        return pixelsNear(shot, kCube, kCubeColour, 30, 2) < 200 && pixelsNear(shot, kCentre, kPaleGold, 40, 2) > 100;
    });
    EXPECT_GE(countAt, 0) << "no picture of the count";
    for (int i = 0; i < kShots; ++i) fs::remove(dir / shotName(prefix, i));

    const auto skinShot = readPng(skin);
    const auto normalShot = readPng(normal);
    ASSERT_TRUE(skinShot && normalShot);
    EXPECT_TRUE(gameScreen(*skinShot)) << "the game screen after the overlay";
    const double backdrop = kBackdrop.width * kBackdrop.height / 4.0;
    EXPECT_GT(pixelsNear(*skinShot, kBackdrop, kTournamentBackground, 30, 2) / backdrop, 0.5) << "the tournament background";
    EXPECT_LT(pixelsNear(*normalShot, kBackdrop, kTournamentBackground, 30, 2) / backdrop, 0.1) << "the normal background";
    EXPECT_TRUE(readPng(ended)) << "the round-ended window";
}

TEST(TournamentE2e, WithTheStandInsRoundEndsHeldBackTheClientsCountdownEndsTheRound) {
    DevServer& server = DevServer::shared();
    const Scene scene = prepare(server, "countdown", 40, true);
    const fs::path& trace = scene.trace;
    const fs::path ended = scene.dir / "tournament-countdown-ended.png";
    fs::remove(ended);
    // 40 s after the login the round is over.
    std::ofstream(scene.script) << "wait 55000\nshot " << ended.string() << "\nkey 27\nwait 2000\n";
    ASSERT_EQ(runClient(scene.args(), trace), 0);

    EXPECT_EQ(linesWith(trace, "popup opened: CEndedRound").size(), 1u) << "one window";
    EXPECT_EQ(linesWith(trace, "popup closed: CEndedRound").size(), 1u);
    const Json events = server.control("GET", "game/tournament-events")["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["held"], true);
    EXPECT_EQ(events[0]["clients"], 0) << "the stand-in said nothing";
    EXPECT_TRUE(readPng(ended));
}

TEST(TournamentE2e, TheTournamentsEndDuringARoundTakesTheSkinAtOnce) {
    DevServer& server = DevServer::shared();
    const Scene scene = prepare(server, "end", 60);
    const fs::path& trace = scene.trace;
    const fs::path ended = scene.dir / "tournament-ended.png";
    fs::remove(ended);
    std::ofstream(scene.script) << "wait 40000\nshot " << ended.string() << "\nkey 27\nwait 1000\n";
    const pid_t client = spawnClient(scene.args(), trace);
    ASSERT_GT(client, 0);
    int sent = 0;
    if (waitForTrace(trace, "round loader: hidden", std::chrono::seconds(35))) {
        sent = server.control("POST", "live/emit",
                              {{"name", "tournament_end"},
                               {"args",
                                {{{"place", 7},
                                  {"zelvo", 120},
                                  {"silver_win", 0},
                                  {"tournament", {{"tournament_id", kTournament}, {"end_at", 1900000000}, {"top_3", Json::array()}}}}}}})
                   .value("clients", 0);
    }
    ASSERT_EQ(waitClient(client), 0);
    EXPECT_EQ(sent, 1) << "the client was in its round when the tournament ended";
    EXPECT_EQ(linesWith(trace, "popup opened: CEndedTournament").size(), 1u);
    EXPECT_TRUE(linesWith(trace, "popup opened: CEndedRound").empty()) << "no round-ended window";
    const auto shot = readPng(ended);
    ASSERT_TRUE(shot);
    const double backdrop = kBackdrop.width * kBackdrop.height / 4.0;
    EXPECT_LT(pixelsNear(*shot, kBackdrop, kTournamentBackground, 30, 2) / backdrop, 0.1) << "the skin went at once";
}

}  // namespace
