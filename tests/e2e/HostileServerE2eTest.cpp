// The built client, headless, against the stand-in server playing a hostile one: floods of live
// events stay a handful of requests (player lookups of players the server does not know, log
// records of refused events); two hundred friend popups opened by live requests for silver cost
// little memory; and texts of 10,000 characters open the tournaments window, the amulet store and
// the leaderboard without a crash record.
//
// The client waits at its script's `await` while the test floods it through the stand-in's
// control API, and ends when the test lets it go.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ChainRun.h"
#include "GatedRun.h"
#include "MemoryRun.h"

namespace {

// Under the address sanitizer resident memory is the tool's (shadow memory, frees held in
// quarantine), not the client's: the runs go on, for what the sanitizer finds, but their memory
// bounds are checked in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif

using namespace e2e;
using testsupport::DevServer;

// The top panel's store, scores and tournaments buttons; the profile block's BUY (the silver
// shop); the tournaments window's archive tab.
constexpr int kStoreButtonX = 155, kScoresButtonX = 251, kTopButtonsY = 35;
constexpr int kTournamentsButtonX = 354, kTournamentsButtonY = 35;
constexpr int kProfileBuyX = 1064, kProfileBuyY = 129;
constexpr int kArchiveTabX = 436, kArchiveTabY = 140;

// A request path: one exact path, or a prefix followed by a number ("/users/" and an id).
struct PathMatch {
    std::string path;
    bool numberAfter = false;
    bool operator()(const std::string& p) const {
        if (!numberAfter) return p == path;
        if (p.size() <= path.size() || p.compare(0, path.size(), path) != 0) return false;
        return std::all_of(p.begin() + static_cast<std::ptrdiff_t>(path.size()), p.end(),
                           [](unsigned char c) { return std::isdigit(c) != 0; });
    }
};

// The requests of the client whose path matches, counted at the stand-in.
std::size_t countRequests(DevServer& server, const PathMatch& path) {
    std::size_t n = 0;
    for (const auto& r : server.requests()) n += path(r["path"].get<std::string>()) ? 1 : 0;
    return n;
}

// Polls `value` until it has not changed for `quiet` (or `deadline` passed); its last value.
template <class F>
auto settled(F value, std::chrono::milliseconds quiet, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    auto last = value();
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto now = value();
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= quiet) {
            break;
        }
    }
    return last;
}

// A client on the game screen, identified on the live channel, waiting at a gate before each stage
// of its script (`script`, or each of `scripts` in turn, then the end) until the
// test opens that gate.
class WaitingClient {
public:
    WaitingClient(DevServer& server, const std::string& name, const std::string& device, int me, std::string script = "")
        : WaitingClient(server, name, device, me, std::vector<std::string>{std::move(script)}) {}
    WaitingClient(DevServer& server, const std::string& name, const std::string& device, int me,
                  const std::vector<std::string>& scripts)
        : trace_(outputDir() / (name + "-trace.txt")) {
        fs::remove(trace_);
        const fs::path settings = writeSettings(server, outputDir() / (name + "-settings.json"), device);
        const fs::path steps = outputDir() / (name + "-steps.txt");
        {
            std::ofstream out(steps);
            out << "frames 240\n";
            for (std::size_t i = 0; i < scripts.size(); ++i) {
                gates_.push_back(outputDir() / (name + "-gate-" + std::to_string(i)));
                fs::remove(gates_.back());
                out << "await " << gates_.back().string() << "\n" << scripts[i];
            }
            out << "frames 24\n";
        }
        pid_ = spawnClient({"--settings", settings.string(), "--headless", "--script", steps.string()}, trace_);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        // Identified on the live channel once the game screen is up.
        while (!(ready_ = chain::identified(server, me)) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ~WaitingClient() {
        while (opened_ < gates_.size()) release();
        if (pid_ > 0) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            int status = 0;
            while (waitpid(pid_, &status, WNOHANG) != pid_) {
                if (std::chrono::steady_clock::now() > end) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        for (const auto& gate : gates_) fs::remove(gate);
    }
    bool ready() const { return ready_ && pid_ > 0; }
    // Lets the script go on past its next wait (the next stage of its script).
    void release() {
        if (opened_ < gates_.size()) std::ofstream(gates_[opened_++]) << "go\n";
    }
    long rssKb() const { return procStatusKb(pid_, "VmRSS"); }
    const fs::path& trace() const { return trace_; }

private:
    std::vector<fs::path> gates_;
    std::size_t opened_ = 0;
    fs::path trace_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

int guest(DevServer& server, const std::string& device) {
    withoutStartBonus(server);
    return server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
}

TEST(HostileServerE2e, FloodsOfLiveEventsBecomeAFewRequests) {
    DevServer& server = DevServer::shared();
    server.reset();
    const std::string device = freshDeviceId();
    const int me = guest(server, device);
    WaitingClient client(server, "hostile-flood", device, me);
    ASSERT_TRUE(client.ready()) << "the client did not reach the game screen; trace " << client.trace();

    const PathMatch lookup{"/users/", true}, logs{"/logs"};
    const std::size_t lookupsBefore = countRequests(server, lookup), logsBefore = countRequests(server, logs);
    constexpr int EVENTS = 1000;
    // Players the server does not know (five of them, over and over), and presence without an id.
    server.control("POST", "live/emit",
                   Json{{"name", "user_online"},
                        {"args", Json::array({{{"user_id", 0}}})},
                        {"count", EVENTS},
                        {"vary", {{"key", "user_id"}, {"from", 990001}, {"span", 5}}}});
    server.control("POST", "live/emit", Json{{"name", "user_online"}, {"args", Json::array({{{"user", "nobody"}}})}, {"count", EVENTS}});
    const auto counts = settled(
        [&] { return std::make_pair(countRequests(server, lookup), countRequests(server, logs)); },
        std::chrono::seconds(3), std::chrono::seconds(60));
    const std::size_t lookups = counts.first - lookupsBefore, logged = counts.second - logsBefore;
    std::cout << 2 * EVENTS << " live events: " << lookups << " player lookups, " << logged << " log records\n";
    // One lookup per unknown player; one log record of each message (the refused presence, the
    // lookup answered without a player).
    EXPECT_LE(lookups, 5u);
    EXPECT_GE(lookups, 1u);
    EXPECT_LE(logged, 2u);
}

TEST(HostileServerE2e, TwoHundredFriendPopupsCostUnder50Mb) {
    DevServer& server = DevServer::shared();
    server.reset();
    const std::string device = freshDeviceId();
    const int me = guest(server, device);
    // A friend in the game, online: his row is on the friends tab and his popups open there.
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001}}});
    server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}});
    WaitingClient client(server, "hostile-popups", device, me);
    ASSERT_TRUE(client.ready()) << "the client did not reach the game screen; trace " << client.trace();

    const auto rss = [&] { return client.rssKb() / 1024; };
    const long before = settled(rss, std::chrono::seconds(2), std::chrono::seconds(20));
    server.control("POST", "live/emit",
                   Json{{"name", "request_silver"}, {"args", Json::array({{{"user_id", 5001}, {"silver", 50}}})}, {"count", 200}});
    ASSERT_TRUE(waitForTrace(client.trace(), "friend popup opened: sAskedYouForSilverController", std::chrono::seconds(60)));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (linesWith(client.trace(), "friend popup opened: sAskedYouForSilverController").size() < 200 &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(linesWith(client.trace(), "friend popup opened: sAskedYouForSilverController").size(), 200u);
    const long after = settled(rss, std::chrono::seconds(2), std::chrono::seconds(30));
    std::cout << "resident memory: " << before << " MB, with 200 friend popups open " << after << " MB\n";
    if (kMemoryMeasured) {
        EXPECT_LT(after - before, 50) << before << " MB before, " << after << " MB after";
    }
}

// The silver shop, the amulet store and the tournaments window (its live tab, then its archive)
// opened one after the other over answers of 5,000 entries, each closed before the next opens:
// each window holds the display of the rows near its visible part only, so opening it costs
// under 30 MB of resident memory (the answer's records and a screenful of rows), and closing it
// gives back what it alone held: the client ends within 20 MB of where it stood before the window
// opened (the shops' catalogues stay for the run).
TEST(HostileServerE2e, WindowsOver5000RowsStayUnder30MbAndGiveItBackWhenClosed) {
    DevServer& server = DevServer::shared();
    server.reset();
    const std::string device = freshDeviceId();
    const int me = guest(server, device);
    constexpr int ROWS = 5000;
    // One ended tournament with its three winners: the archive's entry the hostile server repeats.
    const double clock = server.control("GET", "game/clock")["now"].get<double>();
    Json winners = Json::array();
    for (int place = 1; place <= 3; ++place)
        winners.push_back({{"user", {{"user_id", 30 + place}, {"username", "Winner " + std::to_string(place)}, {"avatar", ""},
                                     {"facebook_id", ""}}},
                           {"tournament_zelvo", 1000 - 100 * place},
                           {"silver_win", 5000},
                           {"zelvo_win", 250}});
    server.control("POST", "game/tournament-past",
                   Json{{"id", 101}, {"title", "Past cup"}, {"end_at", clock - 3600}, {"top_3", winners}});
    const std::string escape = "key 27\nframes 96\n";
    // Each stage opens a window or closes it; the test measures at each gate.
    WaitingClient client(server, "hostile-rows", device, me,
                         {"wait 3000\n" + tap(kProfileBuyX, kProfileBuyY) + "frames 96\n", escape,
                          tap(kStoreButtonX, kTopButtonsY) + "frames 96\n", escape,
                          tap(kTournamentsButtonX, kTournamentsButtonY) + "frames 96\n",
                          tap(kArchiveTabX, kArchiveTabY) + "frames 96\n", escape, ""});
    ASSERT_TRUE(client.ready()) << "the client did not reach the game screen; trace " << client.trace();
    // The game screen is up once the start's windows are done with.
    ASSERT_TRUE(waitForTrace(client.trace(), "complete: tutorial_step_2", std::chrono::seconds(60)));
    server.control("POST", "game/hostile", Json{{"rows", ROWS}});

    const auto rss = [&] { return client.rssKb() / 1024; };
    const auto steady = [&] { return settled(rss, std::chrono::seconds(3), std::chrono::seconds(40)); };
    struct Window {
        std::string name, opened, closed;
        long before = 0, open = 0, after = 0;
    };
    std::vector<Window> windows{
        {"silver shop", "silver shop: " + std::to_string(ROWS) + " packages shown", "popup closed: SilverShopController"},
        {"amulet store", "amulet store: " + std::to_string(ROWS) + " columns shown", "popup closed: AmuletStoreController"},
        {"tournaments window", "tournaments window: live ", ""},
        {"tournaments archive", "tournaments window: archive page 1, " + std::to_string(ROWS) + " items",
         "popup closed: CTournamentWindow"}};
    long now = steady();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        Window& w = windows[i];
        w.before = now;
        client.release();
        ASSERT_TRUE(waitForTrace(client.trace(), w.opened, std::chrono::seconds(90)))
            << w.name << " did not open; trace " << client.trace();
        w.open = now = steady();
        std::cout << w.name << ": " << w.before << " MB before, " << w.open << " MB open" << std::endl;
        if (w.closed.empty()) continue;
        client.release();
        ASSERT_TRUE(waitForTrace(client.trace(), w.closed, std::chrono::seconds(60)))
            << w.name << " did not close; trace " << client.trace();
        w.after = now = steady();
        std::cout << w.name << ": " << w.after << " MB closed" << std::endl;
    }
    for (const Window& w : windows) {
        std::cout << w.name << " over " << ROWS << " rows: " << w.before << " MB before, " << w.open << " MB open";
        if (!w.closed.empty()) std::cout << ", " << w.after << " MB closed";
        std::cout << "\n";
        if (kMemoryMeasured) {
            EXPECT_LT(w.open - w.before, 30) << w.name << ": " << w.before << " MB before, " << w.open << " MB open";
        }
    }
    // The tournaments window's two tabs close together.
    const long tournamentsBefore = windows[2].before;
    for (const auto& [before, after, name] :
         {std::tuple{windows[0].before, windows[0].after, "silver shop"},
          std::tuple{windows[1].before, windows[1].after, "amulet store"},
          std::tuple{tournamentsBefore, windows[3].after, "tournaments window"}})
        if (kMemoryMeasured) {
            EXPECT_LT(after - before, 20) << name << ": " << before << " MB before it opened, " << after << " MB closed";
        }
    for (const auto& log : server.requests("/logs"))
        EXPECT_NE(formValue(log, "type"), "CRASH") << formValue(log, "message");
}

// Texts of 10,000 characters in every list the hostile server makes long (tournament titles,
// rules and notices, store names and descriptions, board names): the tournaments window, the
// amulet store and the leaderboard open, each cut to its fields, without a crash record and with
// little memory. The taps wait for the welcome chain's tournament step: until the start-up has
// ended the game screen takes no touches.
TEST(HostileServerE2e, TextsOf10000CharactersOpenTheWindowsWithoutACrash) {
    DevServer& server = DevServer::shared();
    server.reset();
    const std::string device = freshDeviceId();
    const int me = guest(server, device);
    server.control("POST", "game/hostile", Json{{"text_length", 10000}, {"number", 1099511627776.0}});
    const fs::path tournaments = outputDir() / "hostile-tournaments.png", store = outputDir() / "hostile-store.png",
                   scores = outputDir() / "hostile-scores.png";
    for (const auto& shot : {tournaments, store, scores}) fs::remove(shot);
    // The tournament button, the store button and the scores button of the top panel, each
    // window's picture, and Escape to close it.
    const auto open = [](int x, int y, const fs::path& shot) {
        return tap(x, y) + "frames 144\nshot " + shot.string() + "\nkey 27\nframes 48\n";
    };
    WaitingClient client(server, "hostile-titles", device, me,
                         open(kTournamentsButtonX, kTournamentsButtonY, tournaments) +
                             open(kStoreButtonX, kTopButtonsY, store) + open(kScoresButtonX, kTopButtonsY, scores));
    ASSERT_TRUE(client.ready()) << "the client did not reach the game screen; trace " << client.trace();
    const bool welcomed = waitForTrace(client.trace(), "complete: tournament", std::chrono::seconds(60));
    const auto rss = [&] { return client.rssKb() / 1024; };
    const long before = settled(rss, std::chrono::seconds(2), std::chrono::seconds(20));
    long peak = before;
    client.release();
    ASSERT_TRUE(welcomed) << "trace " << client.trace();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!fs::exists(scores) && std::chrono::steady_clock::now() < end) {
        peak = std::max(peak, rss());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    settled([&] { return countRequests(server, PathMatch{"/logs"}); }, std::chrono::seconds(2), std::chrono::seconds(20));
    std::cout << "resident memory: " << before << " MB before the windows, at most " << peak << " MB with them\n";
    for (const char* path : {"/tournaments", "/stores/1", "/scores/get-scores-day"})
        EXPECT_GE(server.requests(path).size(), 1u) << path << " was not asked; trace " << client.trace();
    EXPECT_TRUE(waitForTrace(client.trace(), "popup opened: CTournamentWindow", std::chrono::seconds(1)));
    for (const auto& log : server.requests("/logs"))
        EXPECT_NE(formValue(log, "type"), "CRASH") << formValue(log, "message");
    for (const auto& shot : {tournaments, store, scores}) EXPECT_TRUE(fs::exists(shot)) << shot;
    if (kMemoryMeasured) {
        EXPECT_LT(peak - before, 100) << before << " MB before, " << peak << " MB at most after";
    }
}

}  // namespace
