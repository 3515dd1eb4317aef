// The built client, headless, against the stand-in server: the tournaments window of a guest. He
// opens it from the top panel's tournament button (the friends panel, where a friend's
// tournament badge opens it too, is not on the screen yet); the live tab lists the three open tournaments, one with its notice, one locked; closing the
// notice tells the stand-in once and the next opening shows none; the archive of 12 ended
// tournaments in pages of 5 is paged to its end by scrolling, and the filter asks for the
// guest's own; a join of the locked tournament opens the locked window over the tournaments
// window with the silver unchanged; a join of another raises the overlay, counts the round in,
// closes the window a second later, and the round's spins carry its id.
//
// The client's state is read from its debug trace; the script holds on files the test makes when
// the trace shows the state a step needs. The pictures stay in the build folder
// (tests/e2e/tournaments-window-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr int kFriend = 5001;
// The top panel's tournament button, and where the window's controls stand on the 1100 x 724 stage.
constexpr const char* kTournamentButton = "354 35";
constexpr const char* kNoticeClose = "880 212";
constexpr const char* kLiveTab = "282 140";
constexpr const char* kArchiveTab = "436 140";
constexpr const char* kFilter = "750 162";
// The first item's join button (with no notice above it), and the second item's once the list
// has been dragged up by 300.
constexpr const char* kFirstJoin = "338 375";
constexpr const char* kSecondJoin = "338 420";
constexpr const char* kLockedOk = "558 499";
constexpr const char* kSpin = "212 655";

std::string click(const char* at) { return std::string("down ") + at + "\nup " + at + "\n"; }

// A slow drag of the list by `by` pixels (up when positive) that holds still before it lifts, so
// that the list does not glide on.
std::string slowDrag(int by) {
    const int from = by > 0 ? 640 : 240;
    std::string steps = "down 560 " + std::to_string(from) + "\n";
    const int step = by > 0 ? -20 : 20;
    for (int moved = 20; moved <= (by > 0 ? by : -by); moved += 20)
        steps += "move 560 " + std::to_string(from + (moved / 20) * step) + "\nframes 1\n";
    steps += "frames 20\nup 560 " + std::to_string(from - by) + "\nwait 1000\n";
    return steps;
}

std::string dragUp(int by) {
    std::string steps = "down 500 640\n";
    for (int moved = 40; moved <= by; moved += 40) steps += "move 500 " + std::to_string(640 - moved) + "\nframes 1\n";
    steps += "up 500 " + std::to_string(640 - by) + "\nwait 1500\n";
    return steps;
}

Json topRow(int userId, const std::string& name, int points, int silver, int zelvo) {
    return {{"user", {{"user_id", userId}, {"username", name}, {"avatar", ""}, {"facebook_id", ""}}},
            {"tournament_zelvo", points},
            {"silver_win", silver},
            {"zelvo_win", zelvo}};
}

TEST(TournamentsWindowE2e, FromTheTopPanelThroughTheTabsToAJoin) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const fs::path dir = outputDir();
    const std::string device = freshDeviceId();
    const fs::path trace = dir / "tournaments-window-trace.txt", script = dir / "tournaments-window-steps.txt";
    fs::remove(trace);
    // His friend ranks first in the first tournament (the place his friends' entries carry).
    const int guest = server.control("POST", "game/friends", {{"device_id", device}, {"friends", {kFriend}}})["id"];
    // A player past the tutorial: no hint stands over the screen.
    server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}});
    const double now = server.control("GET", "game/clock")["now"].get<double>();

    server.control("POST", "game/tournaments",
                   {{"id", 1}, {"title", "Spring cup"}, {"description", "<b>New:</b> double jackpots this week!"},
                    {"round_time", 60}, {"end_at", now + 7200}, {"package", {{"price", 250}}}});
    server.control("POST", "game/tournaments",
                   {{"id", 2}, {"title", "Summer cup"}, {"description", nullptr}, {"round_time", 120}, {"end_at", now + 7200}});
    server.control("POST", "game/tournaments",
                   {{"id", 3}, {"title", "Autumn cup"}, {"description", nullptr}, {"round_time", 300}, {"end_at", now + 9000}});
    server.control("POST", "game/tournament-lock", {{"tournament_id", 2}});
    server.control("POST", "game/tournament-participant",
                   {{"tournament_id", 1}, {"user_id", kFriend}, {"username", "Ranked 1"}, {"points", 500}});
    server.control("POST", "game/tournament-archive-page", {{"size", 5}});
    const Json winners = {topRow(31, "Ann", 900, 5000, 250), topRow(32, "Bob", 800, 3000, 150), topRow(33, "Cid", 700, 2000, 100)};
    for (int i = 1; i <= 12; ++i) {
        Json past = {{"id", 100 + i}, {"title", "Past cup " + std::to_string(i)}, {"end_at", now - i * 3600}, {"top_3", winners}};
        if (i == 1) {
            past["top_3"][0] = topRow(guest, "Guest", 950, 5000, 250);
            past["results"] = {{{"device_id", device}, {"best_position", 1}, {"tournament_zelvo", 950}}};
        }
        if (i == 2) past["results"] = {{{"device_id", device}, {"best_position", 57}, {"tournament_zelvo", 120}}};
        server.control("POST", "game/tournament-past", past);
    }
    const fs::path settings = writeSettings(server, dir / "tournaments-window-settings.json", device);

    std::vector<fs::path> gates;
    const auto gate = [&](const std::string& name) {
        gates.push_back(dir / ("tournaments-window-gate-" + name));
        fs::remove(gates.back());
        return gates.back();
    };
    const auto shot = [&](const std::string& name) {
        const fs::path file = dir / ("tournaments-window-" + name + ".png");
        fs::remove(file);
        return file;
    };
    const auto ready = gate("ready"), live1 = gate("live1"), live2 = gate("live2"), archive1 = gate("archive1"),
               archive2 = gate("archive2"), archive3 = gate("archive3"), mine = gate("mine"), live3 = gate("live3"),
               locked = gate("locked"), joined = gate("joined"), counted = gate("counted");
    const auto shotNotice = shot("live-notice"), shotClosed = shot("live-closed"), shotAgain = shot("live-again"),
               shotArchive = shot("archive"), shotArchiveEnd = shot("archive-end"), shotMine = shot("archive-mine"),
               shotLive3 = shot("live-join"), shotLocked = shot("locked"), shotOverlay = shot("overlay"),
               shotRound = shot("round"), shotCounting = shot("counting");
    {
        std::ofstream steps(script);
        steps << "await " << ready.string() << "\nwait 4000\n" << click(kTournamentButton);
        steps << "await " << live1.string() << "\nwait 1000\nshot " << shotNotice.string() << "\n" << click(kNoticeClose);
        steps << "wait 1500\nshot " << shotClosed.string() << "\nkey 27\nwait 1000\n" << click(kTournamentButton);
        steps << "await " << live2.string() << "\nwait 1000\nshot " << shotAgain.string() << "\n" << click(kArchiveTab);
        steps << "await " << archive1.string() << "\nwait 1000\nshot " << shotArchive.string() << "\n";
        for (int i = 0; i < 6; ++i) steps << dragUp(400);
        steps << "await " << archive2.string() << "\nwait 500\n";
        for (int i = 0; i < 8; ++i) steps << dragUp(400);
        steps << "await " << archive3.string() << "\nwait 500\n";
        for (int i = 0; i < 4; ++i) steps << dragUp(400);
        steps << "wait 1000\nshot " << shotArchiveEnd.string() << "\n" << click(kFilter);
        steps << "await " << mine.string() << "\nwait 1000\nshot " << shotMine.string() << "\n" << click(kLiveTab);
        steps << "await " << live3.string() << "\nwait 1000\n" << slowDrag(300) << "shot " << shotLive3.string() << "\n"
              << click(kSecondJoin);
        steps << "await " << locked.string() << "\nwait 1000\nshot " << shotLocked.string() << "\n" << click(kLockedOk);
        steps << "wait 1000\n" << slowDrag(-400) << "wait 1000\n" << click(kFirstJoin);
        steps << "await " << joined.string() << "\nwait 300\nshot " << shotOverlay.string() << "\nwait 2500\nshot "
              << shotCounting.string() << "\n";
        steps << "await " << counted.string() << "\nwait 2500\nshot " << shotRound.string() << "\n" << click(kSpin);
        steps << "wait 6000\n";
    }
    const pid_t client = spawnClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace);
    ASSERT_GT(client, 0);
    EXPECT_TRUE(release(trace, "complete: tournament", ready));
    EXPECT_TRUE(release(trace, "tournaments window: live", live1));
    EXPECT_TRUE(release(trace, "tournaments window: live", live2, 2));
    EXPECT_TRUE(release(trace, "tournaments window: archive page 1,", archive1));
    EXPECT_TRUE(release(trace, "tournaments window: archive page 2,", archive2));
    EXPECT_TRUE(release(trace, "tournaments window: archive page 3,", archive3));
    EXPECT_TRUE(release(trace, "tournaments window: archive page 1,", mine, 2));
    EXPECT_TRUE(release(trace, "tournaments window: live", live3, 3));
    EXPECT_TRUE(release(trace, "popup opened: CTournamentLocked", locked));
    const bool join = release(trace, "tournament joined: 1", joined);
    EXPECT_TRUE(join);
    const Json afterJoin = server.control("GET", "game/players?id=" + std::to_string(guest))["players"][0];
    EXPECT_TRUE(release(trace, "round loader: hidden", counted));
    ASSERT_EQ(waitClient(client), 0);

    // The notice: one close request; the next opening shows none.
    const auto lists = linesWith(trace, "tournaments window: live ");
    ASSERT_GE(lists.size(), 3u);
    EXPECT_EQ(lists[0], "tournaments window: live 1 notice state 1, 2 state 1, 3 state 1") << "three, the first with its notice";
    EXPECT_EQ(lists[1], "tournaments window: live 1 state 1, 2 state 1, 3 state 1") << "no notice at the next opening";
    const Json closes = server.requests("/tournaments/close-description");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(formValue(closes[0], "tournament_id"), "1");

    // The archive: pages 1 to 3 of all, then nothing more; the filter asks page 1 of his own.
    const Json pages = server.requests("/tournaments/archive");
    std::vector<std::string> asked;
    for (const auto& request : pages) asked.push_back(param(request, "my") + "/" + param(request, "page"));
    EXPECT_EQ(asked, (std::vector<std::string>{"0/1", "0/2", "0/3", "1/1"}));
    EXPECT_EQ(lastLine(trace, "archive page 3,"), "tournaments window: archive page 3, 2 items, 12 shown");
    EXPECT_EQ(lastLine(trace, "archive item 1 |"), "tournaments window: archive item 1 | 1 Guest*, 2 Bob, 3 Cid")
        << "his own filtered list: the one he won";
    const auto items = linesWith(trace, "tournaments window: archive item ");
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], "tournaments window: archive item 1 | 1 Guest*, 2 Bob, 3 Cid") << "the tournament he won";
    EXPECT_EQ(items[1], "tournaments window: archive item 2 | 1 Ann, 2 Bob, 3 Cid, 57 Guest 101*") << "his 57th place";
    EXPECT_EQ(lastLine(trace, "archive page 1,"), "tournaments window: archive page 1, 2 items, 2 shown");

    // The joins: the locked one refused with the silver unchanged, then the other one paid.
    const Json joins = server.requests("/tournaments/to-participate");
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(formValue(joins[0], "tournament_id"), "2");
    EXPECT_EQ(formValue(joins[1], "tournament_id"), "1");
    EXPECT_EQ(linesWith(trace, "popup opened: CTournamentLocked").size(), 1u);
    if (join) {
        EXPECT_EQ(lastLine(trace, "tournament joined: 1"),
                  "tournament joined: 1, silver " + std::to_string(afterJoin["silver"].get<int>()))
            << "the silver as the stand-in's";
        EXPECT_EQ(afterJoin["silver"], 5000 - 250) << "one fee";
    }
    const long joinedAt = indexOf(trace, "tournament joined: 1"), closedAt = lastIndexOf(trace, "popup closed: CTournamentWindow");
    EXPECT_GT(closedAt, joinedAt) << "the window goes after the join";
    const Json spins = server.requests("/vadar");
    ASSERT_GE(spins.size(), 1u);
    EXPECT_EQ(param(spins.back(), "tournament_id"), "1") << "the round's spin";
    for (const auto& picture : {shotNotice, shotArchive, shotArchiveEnd, shotLocked, shotOverlay, shotRound})
        EXPECT_TRUE(readPng(picture)) << picture;
    for (const auto& g : gates) fs::remove(g);
}

}  // namespace
