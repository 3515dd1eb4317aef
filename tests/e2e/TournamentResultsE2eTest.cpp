// The built client, headless, against the stand-in server's tournament engine: the results of
// rounds and tournaments. A guest fifth on 300 points sees the round-ended window when the
// stand-in's clock ends his round, plays a new round from it (silver down by the fee, as the
// stand-in's), spins in it, ends it second after a best of 5 ("#2 (+3)"), is refused a third round
// by a locked tournament, and when the tournament ends second sees the congratulations, whose OK
// brings both balances to the stand-in's. Two more guests: one seventh and connected at the end
// sees the tournament-ended window; one away at the end finds the congratulations at start-up,
// before the next welcome step.
//
// The client's state is read from its debug trace (the windows write what they show, the join
// and the credit the balances); the script holds on files the test makes when the trace (or the
// stand-in) shows the state a step needs. The pictures stay in the build folder
// (tests/e2e/tournament-results-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"
#include "Screens.h"

namespace {

using namespace e2e;
using testsupport::DevServer;
using namespace e2e::screens;

// The 526 x 432 windows, centred at (295, 154) on the 1100 x 724 stage (their buttons in Screens.h).
constexpr Area kWindow{320, 180, 470, 380};
constexpr std::uint32_t kWindowBrown = 0x5A4020;

// A line win worth a few points and no bonus symbol.
const Json kLineWin = {{"fistLine", {2, 4, 5, 6, 7}}, {"secondLine", {3, 3, 3, 2, 4}}, {"thirdLine", {6, 0, 8, 1, 2}}};

// The local clock time of a Unix time as the windows write it ("5:07 PM").
std::string clockText(double unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    const int h = parts.tm_hour;
    const int shown = (h == 0 || h == 12) ? 12 : (h > 12 ? h - 12 : h);
    return std::to_string(shown) + ":" + (parts.tm_min < 10 ? "0" : "") + std::to_string(parts.tm_min) + (h < 12 ? " AM" : " PM");
}

std::string click(screens::Place at) { return screens::tap(at); }

struct ClientScene {
    fs::path dir = outputDir();
    fs::path settings, trace, script;
    std::string device = freshDeviceId();
    std::vector<fs::path> gates;
    explicit ClientScene(const std::string& name) {
        trace = dir / ("tournament-results-" + name + "-trace.txt");
        script = dir / ("tournament-results-" + name + "-steps.txt");
        fs::remove(trace);
    }
    ~ClientScene() {
        for (const auto& g : gates) fs::remove(g);
    }
    fs::path gate(const std::string& name) {
        gates.push_back(dir / ("tournament-results-gate-" + name));
        fs::remove(gates.back());
        return gates.back();
    }
    fs::path shot(const std::string& name) const {
        const fs::path file = dir / ("tournament-results-" + name + ".png");
        fs::remove(file);
        return file;
    }
    std::vector<std::string> args() const { return {"--settings", settings.string(), "--headless", "--script", script.string()}; }
};

double clockNow(DevServer& server) { return server.control("GET", "game/clock")["now"].get<double>(); }

Json playerOf(DevServer& server, int id) {
    const Json players = server.control("GET", "game/players?id=" + std::to_string(id))["players"];
    return players.empty() ? Json() : players[0];
}

void participants(DevServer& server, int tournament, const std::vector<std::pair<std::string, int>>& who) {
    for (const auto& [name, points] : who)
        server.control("POST", "game/tournament-participant", {{"tournament_id", tournament}, {"username", name}, {"points", points}});
}

bool windowShown(const fs::path& file) {
    const auto shot = readPng(file);
    return shot && pixelsNear(*shot, kWindow, kWindowBrown, 40, 4) > 500;
}

TEST(TournamentResultsE2e, RoundResultsRejoinLockAndTheWin) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    ClientScene run("rounds");
    const double now = clockNow(server);
    server.control("POST", "game/tournaments",
                   {{"id", 7}, {"title", "Spring cup"}, {"round_time", 60}, {"package", {{"price", 250}}}, {"end_at", now + 3600}});
    participants(server, 7, {{"Ann", 900}, {"Bob", 800}, {"Cid", 700}, {"Dan", 600}});
    const int guest = server.control("POST", "game/tournament-round",
                                     {{"tournament_id", 7}, {"device_id", run.device}, {"time_left", 40}})["user_id"];
    server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", guest}, {"points", 300}});
    server.control("POST", "game/vadar", Json{{"answer", kLineWin}, {"times", 1}});
    run.settings = writeSettings(server, run.dir / "tournament-results-rounds-settings.json", run.device);

    const auto started = run.gate("started"), ended1 = run.gate("ended1"), joined = run.gate("joined"),
               round2 = run.gate("round2"), ended2 = run.gate("ended2"), lockedSet = run.gate("locked-set"),
               lockedOpen = run.gate("locked-open"), normal = run.gate("normal"), won = run.gate("won"),
               credited = run.gate("credited");
    const auto shotEnded1 = run.shot("round-ended"), shotOverlay = run.shot("rejoin-overlay"),
               shotRound2 = run.shot("second-round"), shotEnded2 = run.shot("round-ended-new-ranking"),
               shotLocked = run.shot("locked"), shotNormal = run.shot("normal"), shotWon = run.shot("congratulations");
    {
        std::ofstream steps(run.script);
        steps << "await " << started.string() << "\n";
        steps << "await " << ended1.string() << "\nwait 1000\nshot " << shotEnded1.string() << "\n" << click(kPlayNewRound);
        steps << "await " << joined.string() << "\nwait 300\nshot " << shotOverlay.string() << "\n";
        steps << "await " << round2.string() << "\nwait 500\nshot " << shotRound2.string() << "\ndown 880 650\nup 880 650\n";
        steps << "await " << ended2.string() << "\nwait 1000\nshot " << shotEnded2.string() << "\n";
        steps << "await " << lockedSet.string() << "\n" << click(kPlayNewRound);
        steps << "await " << lockedOpen.string() << "\nwait 1000\nshot " << shotLocked.string() << "\n" << click(kLockedOk);
        steps << "await " << normal.string() << "\nwait 1500\nshot " << shotNormal.string() << "\n";
        steps << "await " << won.string() << "\nwait 1000\nshot " << shotWon.string() << "\n" << click(kCongratulationsOk);
        steps << "await " << credited.string() << "\nwait 500\n";
    }
    const pid_t client = spawnClient(run.args(), run.trace);
    ASSERT_GT(client, 0);
    const auto& trace = run.trace;

    // 1. The round ends by the stand-in's clock with the guest fifth on 300 points.
    EXPECT_TRUE(release(trace, "round loader: hidden", started));
    server.control("POST", "game/clock", {{"advance", 41}});
    EXPECT_TRUE(release(trace, "popup opened: CEndedRound", ended1));
    // 2. PLAY A NEW ROUND: the fee goes at once, as on the stand-in.
    const bool join = release(trace, "tournament joined: 7", joined);
    EXPECT_TRUE(join) << "the re-join";
    const Json afterJoin = playerOf(server, guest);
    EXPECT_TRUE(release(trace, "round loader: hidden", round2, 2)) << "the new round counted in";
    // 3. A spin of the new round; the guest then scores second, after a best of 5, and the round ends.
    try {
        server.waitForRequests("/vadar", 1, {}, std::chrono::milliseconds(120000));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    // The round's end may come while the drums still turn: the window waits for them.
    server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", guest}, {"points", 850}});
    server.control("POST", "game/clock", {{"advance", 61}});
    EXPECT_TRUE(release(trace, "popup opened: CEndedRound", ended2, 2));
    server.control("POST", "game/tournament-lock", {{"tournament_id", 7}});
    std::ofstream(lockedSet) << "go";
    EXPECT_TRUE(release(trace, "popup opened: CTournamentLocked", lockedOpen));
    EXPECT_TRUE(release(trace, "popup closed: CTournamentLocked", normal));
    // 4. The tournament ends with the guest second, once the normal screen's picture is taken.
    EXPECT_TRUE(waitForFile(shotNormal));
    server.control("POST", "game/clock", {{"advance", 3600}});
    EXPECT_TRUE(release(trace, "popup opened: CRoundCongratulations", won));
    EXPECT_TRUE(release(trace, "tournament win credited", credited));
    const Json atEnd = playerOf(server, guest);
    ASSERT_EQ(waitClient(client), 0);

    const auto windows = linesWith(trace, "tournament window: ROUND ENDED");
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_NE(windows[0].find("| YOUR CURRENT RANKING IS | #5 | With 300 zelvo points scored |"), std::string::npos)
        << windows[0];
    EXPECT_NE(windows[0].find("announced at " + clockText(std::floor(now + 3600)) + ", "), std::string::npos)
        << "the stand-in's end in the machine's zone: " << windows[0];
    EXPECT_NE(windows[0].find("min. left</b>"), std::string::npos) << "with the time left (59 minutes and some)";
    EXPECT_NE(windows[1].find("| YOUR NEW RANKING IS | #2 (+3) |"), std::string::npos) << windows[1];
    if (join) {
        EXPECT_EQ(lastLine(trace, "tournament joined: 7"), "tournament joined: 7, silver " + std::to_string(afterJoin["silver"].get<int>()));
    }
    const Json joins = server.requests("/tournaments/to-participate");
    ASSERT_EQ(joins.size(), 2u) << "the re-join, then the refused one";
    EXPECT_EQ(formValue(joins[0], "tournament_id"), "7");
    const Json spins = server.requests("/vadar");
    ASSERT_GE(spins.size(), 1u);
    EXPECT_EQ(param(spins[0], "tournament_id"), "7") << "the new round's spin";
    EXPECT_EQ(linesWith(trace, "popup closed: CEndedRound").size(), 2u);
    EXPECT_NE(indexOf(trace, "popup closed: CEndedRound"), -1);

    const std::string congratulations = lastLine(trace, "tournament window: CONGRATULATIONS!");
    EXPECT_NE(congratulations.find("YOU WON 2nd PLACE IN THE TOURNAMENT"), std::string::npos) << congratulations;
    EXPECT_NE(congratulations.find("1 Ann, 2 Guest"), std::string::npos) << congratulations;
    EXPECT_NE(congratulations.find("*, 3 Bob"), std::string::npos) << "his row highlighted: " << congratulations;
    EXPECT_EQ(lastLine(trace, "tournament win credited"),
              "tournament win credited: zelvo " + std::to_string(atEnd["zelvo"].get<int>()) + ", silver " +
                  std::to_string(atEnd["silver"].get<int>()))
        << "both balances as the stand-in's";
    for (const auto& shot : {shotEnded1, shotEnded2, shotLocked, shotWon}) EXPECT_TRUE(windowShown(shot)) << shot;
    EXPECT_TRUE(readPng(shotNormal)) << "the normal screen";
}

TEST(TournamentResultsE2e, SeventhAtTheEndSeesTheTournamentEndedWindow) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    ClientScene run("seventh");
    const double now = clockNow(server);
    server.control("POST", "game/tournaments", {{"id", 8}, {"title", "Summer cup"}, {"round_time", 300}, {"end_at", now + 100}});
    participants(server, 8, {{"Ann", 600}, {"Bob", 500}, {"Cid", 400}, {"Dan", 300}, {"Eve", 200}, {"Fay", 100}});
    server.control("POST", "game/tournament-round", {{"tournament_id", 8}, {"device_id", run.device}, {"time_left", 300}});
    run.settings = writeSettings(server, run.dir / "tournament-results-seventh-settings.json", run.device);
    const auto started = run.gate("started7"), ended = run.gate("ended7");
    const auto shot = run.shot("tournament-ended");
    std::ofstream(run.script) << "await " << started.string() << "\nawait " << ended.string() << "\nwait 1000\nshot "
                              << shot.string() << "\nkey 27\nwait 1000\n";
    const pid_t client = spawnClient(run.args(), run.trace);
    ASSERT_GT(client, 0);
    EXPECT_TRUE(release(run.trace, "round loader: hidden", started));
    server.control("POST", "game/clock", {{"advance", 101}});
    EXPECT_TRUE(release(run.trace, "popup opened: CEndedTournament", ended));
    ASSERT_EQ(waitClient(client), 0);
    const std::string window = lastLine(run.trace, "tournament window: TOURNAMENT ENDED");
    EXPECT_NE(window.find("| YOUR  RANKING IS | #7 | With 0 zelvo points scored |"), std::string::npos) << window;
    EXPECT_TRUE(linesWith(run.trace, "popup opened: CRoundCongratulations").empty());
    EXPECT_TRUE(windowShown(shot));
}

TEST(TournamentResultsE2e, AWinMissedWhileAwayWaitsAtStartUp) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    ClientScene run("away");
    const double now = clockNow(server);
    server.control("POST", "game/tournaments", {{"id", 9}, {"title", "Autumn cup"}, {"round_time", 50}, {"end_at", now + 100}});
    participants(server, 9, {{"Ann", 900}, {"Cid", 100}});
    const int guest = server.control("POST", "game/tournament-round",
                                     {{"tournament_id", 9}, {"device_id", run.device}, {"time_left", 50}})["user_id"];
    server.control("POST", "game/tournament-score", {{"tournament_id", 9}, {"user_id", guest}, {"points", 500}});
    server.control("POST", "game/clock", {{"advance", 101}});
    const Json atEnd = playerOf(server, guest);
    run.settings = writeSettings(server, run.dir / "tournament-results-away-settings.json", run.device);
    const auto shown = run.gate("shown"), pressOk = run.gate("press-ok"), done = run.gate("done");
    const auto shot = run.shot("away-congratulations");
    std::ofstream(run.script) << "await " << shown.string() << "\nwait 1000\nshot " << shot.string() << "\nawait "
                              << pressOk.string() << "\n" << click(kCongratulationsOk) << "await " << done.string()
                              << "\nwait 500\n";
    const pid_t client = spawnClient(run.args(), run.trace);
    ASSERT_GT(client, 0);
    EXPECT_TRUE(release(run.trace, "popup opened: CRoundCongratulations", shown));
    EXPECT_TRUE(waitForFile(shot));
    EXPECT_TRUE(linesWith(run.trace, "complete: tournament").empty()) << "the next welcome step waits for the window";
    std::ofstream(pressOk) << "go";
    EXPECT_TRUE(release(run.trace, "complete: tournament", done));
    ASSERT_EQ(waitClient(client), 0);
    EXPECT_LT(indexOf(run.trace, "tournament win credited"), indexOf(run.trace, "complete: tournament"))
        << "the step ends when the window closes";
    const std::string window = lastLine(run.trace, "tournament window: CONGRATULATIONS!");
    EXPECT_NE(window.find("YOU WON 2nd PLACE IN THE TOURNAMENT | 1 Ann, 2 Guest"), std::string::npos) << window;
    EXPECT_EQ(lastLine(run.trace, "tournament win credited"),
              "tournament win credited: zelvo " + std::to_string(atEnd["zelvo"].get<int>()) + ", silver " +
                  std::to_string(atEnd["silver"].get<int>()))
        << "his balances show the win after OK, as the stand-in's";
    EXPECT_TRUE(windowShown(shot));
}

}  // namespace
