// The built client, headless, against the stand-in server: the label under the top panel's
// tournament button. With no tournament open it stays hidden; when the test opens one the label
// shows OPEN, and when the test closes it again the label goes. A guest whom the control API has
// put into a round behind three scripted participants plays it out to fourth place: after the
// round-ended window closes the label shows "#4". In the tournaments window, opened from the
// button, the live item's leaders block shows the three medals and his own highlighted fourth row,
// and draws its rows again when a scripted participant's points change the top three. Back on the
// game screen, a new best place of 3 shows the up arrow for a second, then "#3" with the cube.
//
// The client's state is read from its debug trace (the button writes each status answer, the
// label each state and each show and hide); the script holds on files the test makes when the
// trace shows the state a picture needs. The arrow's second is caught by a run of pictures a few
// frames apart, told apart by their colours. The pictures stay in the build folder
// (tests/e2e/tournament-label-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

constexpr int kTournament = 7;
// The label hangs under the tournament button (x 304 in the panel at the stage's top left), 3 px
// left of it and 30 px down; its icon at (15, 8) of the label.
constexpr Area kIcon{316, 38, 30, 30};
constexpr std::uint32_t kGoldCube = 0xE0B030;
// The label's cube itself (10 x 14), left of its text.
constexpr Area kCubeBox{317, 38, 10, 14};
constexpr std::uint32_t kGreenArrow = 0x30C040;
constexpr int kArrowShots = 40;
constexpr int kArrowShotEveryFrames = 2;
// The tournament button on the panel, above its label (which lets touches through).
constexpr const char* kTournamentButton = "354 35";
// The live item's leaders block in the window (the only item, below its notice): the medals of
// rows 1 to 3, the names beside them, and his own fourth row with its highlight.
constexpr Area kMedals[] = {{686, 330, 36, 36}, {686, 387, 36, 36}, {686, 444, 36, 36}};
constexpr std::uint32_t kMedalColours[] = {0xF0C030, 0xC0C8D0, 0xC08050};
constexpr Area kMedalRows{680, 325, 215, 165};
constexpr Area kMedalNames{795, 330, 100, 150};
constexpr Area kOwnRow{680, 515, 215, 50};
constexpr std::uint32_t kHighlight = 0x2F5867;

// The pixels of `area` that differ between two pictures.
long pixelsChanged(const platform::canvas::BitmapData& a, const platform::canvas::BitmapData& b, const Area& area) {
    long changed = 0;
    for (int y = area.y; y < area.y + area.height && y < a.height() && y < b.height(); ++y)
        for (int x = area.x; x < area.x + area.width && x < a.width() && x < b.width(); ++x)
            changed += (a.getPixel32(x, y) & 0xFFFFFF) != (b.getPixel32(x, y) & 0xFFFFFF);
    return changed;
}

// The lines of the trace, and the index of the first with `part` from `from` on (-1: none).
std::vector<std::string> traceLines(const fs::path& trace) { return linesWith(trace, ""); }
long lineOf(const std::vector<std::string>& lines, const std::string& part, long from = 0) {
    for (long i = std::max(from, 0L); i < long(lines.size()); ++i)
        if (lines[std::size_t(i)].find(part) != std::string::npos) return i;
    return -1;
}
// Waits until the trace has a line with `part` after the line with `after` (the whole trace when
// empty).
bool waitForLineAfter(const fs::path& trace, const std::string& after, const std::string& part,
                      std::chrono::seconds deadline = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        const auto lines = traceLines(trace);
        const long from = after.empty() ? 0 : lineOf(lines, after);
        if (from >= 0 && lineOf(lines, part, from + (after.empty() ? 0 : 1)) >= 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Files the script awaits; whatever happens in the test every one is made in the end, so that
// the client runs its script to the end.
struct Gates {
    std::vector<fs::path> files;
    explicit Gates(std::vector<fs::path> f) : files(std::move(f)) {
        for (const auto& file : files) fs::remove(file);
    }
    void open(std::size_t i) const { std::ofstream(files[i]) << "go"; }
    ~Gates() {
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!fs::exists(files[i])) open(i);
    }
};

std::string shotName(int i) { return "tournament-label-arrow-" + std::to_string(i) + ".png"; }

TEST(TournamentLabelE2e, HiddenThenOpenThenHiddenAsTournamentsOpenAndClose) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    // No tournament open when the client comes: the one every reset opens is closed first.
    server.control("POST", "game/tournament-close", {{"tournament_id", 1}});
    const fs::path dir = outputDir();
    const std::string device = freshDeviceId();
    const fs::path settings = writeSettings(server, dir / "tournament-label-open-settings.json", device);
    const fs::path trace = dir / "tournament-label-open-trace.txt";
    const fs::path script = dir / "tournament-label-open-steps.txt";
    const fs::path hidden = dir / "tournament-label-hidden.png";
    const fs::path open = dir / "tournament-label-open.png";
    const fs::path closed = dir / "tournament-label-closed.png";
    for (const auto& f : {trace, hidden, open, closed}) fs::remove(f);
    Gates gates({dir / "tournament-label-open-go-1", dir / "tournament-label-open-go-2", dir / "tournament-label-open-go-3"});
    std::ofstream(script) << "await " << gates.files[0].string() << "\nwait 500\nshot " << hidden.string() << "\nawait "
                          << gates.files[1].string() << "\nwait 300\nshot " << open.string() << "\nawait " << gates.files[2].string()
                          << "\nwait 300\nshot " << closed.string() << "\n";
    const pid_t client = spawnClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace);
    ASSERT_GT(client, 0);

    EXPECT_TRUE(waitForTrace(trace, "tournament button: status best_position 0, available false", std::chrono::seconds(120)))
        << "the status asked two seconds after the login";
    // The game screen stands once the preloader's wait is over and the welcome steps ran.
    EXPECT_TRUE(waitForTrace(trace, "complete: sale", std::chrono::seconds(60)));
    gates.open(0);
    EXPECT_TRUE(waitForFile(hidden)) << "the picture before a tournament opens";
    // Opening a tournament tells the connected client.
    const Json made = server.control("POST", "game/tournaments", {{"id", kTournament}, {"title", "Spring cup"}});
    EXPECT_EQ(made["ok"], true);
    EXPECT_TRUE(waitForTrace(trace, "tournament label: OPEN", std::chrono::seconds(30)));
    EXPECT_TRUE(waitForLineAfter(trace, "tournament label: OPEN", "tournament label: shown"));
    gates.open(1);
    EXPECT_TRUE(waitForFile(open)) << "the picture of OPEN";
    const Json closedAnswer = server.control("POST", "game/tournament-close", {{"tournament_id", kTournament}});
    EXPECT_EQ(closedAnswer["unavailable_sent"], true);
    EXPECT_TRUE(waitForLineAfter(trace, "tournament label: shown", "tournament label: hidden", std::chrono::seconds(30)));
    gates.open(2);
    ASSERT_EQ(waitClient(client), 0);

    int reached = 0;
    const Json sent = server.control("GET", "game/tournament-sent")["sent"];
    for (const auto& e : sent)
        if ((e["name"] == "tournament_start" || e["name"] == "tournament_unavailable") && e["clients"].get<int>() >= 1) ++reached;
    EXPECT_EQ(reached, 2) << "both reached the client: " << sent.dump();
    EXPECT_EQ(server.requests("/tournaments/status").size(), 1u) << "asked once, after the login";

    const auto hiddenShot = readPng(hidden);
    const auto openShot = readPng(open);
    const auto closedShot = readPng(closed);
    ASSERT_TRUE(hiddenShot && openShot && closedShot);
    EXPECT_LT(pixelsNear(*hiddenShot, kIcon, kGoldCube, 30), 10) << "no label";
    EXPECT_GT(pixelsNear(*openShot, kCubeBox, kGoldCube, 40), 8) << "the cube beside OPEN";
    EXPECT_LT(pixelsNear(*closedShot, kIcon, kGoldCube, 30), 10) << "the label went";
}

TEST(TournamentLabelE2e, AfterARoundTheBestPlaceThenItsArrowForASecond) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "game/tournaments", {{"id", kTournament}, {"title", "Spring cup"}, {"round_time", 120}, {"package", {{"price", 250}}}});
    // His tournament is the only one the window lists.
    server.control("POST", "game/tournament-close", {{"tournament_id", 1}});
    std::vector<int> scripted;
    for (const auto& [name, points] : std::vector<std::pair<std::string, int>>{{"Ann", 500}, {"Bob", 300}, {"Cid", 200}})
        scripted.push_back(
            server.control("POST", "game/tournament-participant", {{"tournament_id", kTournament}, {"username", name}, {"points", points}})["user_id"]);
    const std::string device = freshDeviceId();
    const int me = server.control("POST", "game/tournament-round", {{"tournament_id", kTournament}, {"device_id", device}, {"time_left", 120}})["user_id"];
    const std::string myName = server.control("GET", "game/players?id=" + std::to_string(me))["players"][0]["username"];

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "tournament-label-round-settings.json", device);
    const fs::path trace = dir / "tournament-label-round-trace.txt";
    const fs::path script = dir / "tournament-label-round-steps.txt";
    const fs::path fourth = dir / "tournament-label-fourth.png";
    const fs::path third = dir / "tournament-label-third.png";
    const fs::path arrow = dir / "tournament-label-arrow.png";
    const fs::path leaders = dir / "tournament-label-leaders.png";
    const fs::path leadersAfter = dir / "tournament-label-leaders-changed.png";
    for (const auto& f : {trace, fourth, third, arrow, leaders, leadersAfter}) fs::remove(f);
    for (int i = 0; i < kArrowShots; ++i) fs::remove(dir / shotName(i));
    enum Gate : std::size_t { kEnded, kFour, kLeaders, kChanged, kArrow, kThree };
    Gates gates({dir / "tournament-label-round-window", dir / "tournament-label-round-four", dir / "tournament-label-round-leaders",
                 dir / "tournament-label-round-changed", dir / "tournament-label-round-arrow", dir / "tournament-label-round-three"});
    {
        std::ofstream steps(script);
        // The round-ended window closes by Escape; the restored screen's label after it.
        steps << "await " << gates.files[kEnded].string() << "\nwait 1000\nkey 27\n";
        steps << "await " << gates.files[kFour].string() << "\nwait 500\nshot " << fourth.string() << "\n";
        // The tournaments window from the button; its leaders block before and after the change of
        // the top three; Escape closes it.
        steps << "down " << kTournamentButton << "\nup " << kTournamentButton << "\n";
        steps << "await " << gates.files[kLeaders].string() << "\nwait 500\nshot " << leaders.string() << "\n";
        steps << "await " << gates.files[kChanged].string() << "\nwait 300\nshot " << leadersAfter.string() << "\nkey 27\n";
        steps << "await " << gates.files[kArrow].string() << "\n";
        for (int i = 0; i < kArrowShots; ++i) steps << "frames " << kArrowShotEveryFrames << "\nshot " << (dir / shotName(i)).string() << "\n";
        steps << "await " << gates.files[kThree].string() << "\nwait 300\nshot " << third.string() << "\n";
    }
    const pid_t client = spawnClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace);
    ASSERT_GT(client, 0);

    EXPECT_TRUE(waitForTrace(trace, "round loader: hidden", std::chrono::seconds(120))) << "the round began";
    // The round's end by the stand-in's clock: the round-ended window, then the status.
    const Json ran = server.control("POST", "game/clock", {{"advance", 121}})["ran"];
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_TRUE(waitForTrace(trace, "popup opened: CEndedRound", std::chrono::seconds(60)));
    gates.open(kEnded);
    EXPECT_TRUE(waitForTrace(trace, "popup closed: CEndedRound", std::chrono::seconds(60)));
    EXPECT_TRUE(waitForTrace(trace, "tournament button: status best_position 4, available true", std::chrono::seconds(60)));
    EXPECT_TRUE(waitForLineAfter(trace, "popup closed: CEndedRound", "tournament label: shown") ||
                waitForLineAfter(trace, "tournament button: status best_position 4", "tournament label: shown"))
        << "shown again after the round";
    EXPECT_TRUE(waitForTrace(trace, "tournament label: #4", std::chrono::seconds(30)));
    gates.open(kFour);
    EXPECT_TRUE(waitForFile(fourth)) << "the picture of #4";

    // The window's live item: the three medals and his own place, highlighted, below them.
    const std::string ownRow = "4* " + myName + " 0";
    const std::string before = "leaders block 7: rows 1 Ann 500, 2 Bob 300, 3 Cid 200, " + ownRow;
    EXPECT_TRUE(waitForTrace(trace, "tournaments window: live 7 ", std::chrono::seconds(60)));
    EXPECT_TRUE(waitForTrace(trace, before, std::chrono::seconds(30)));
    gates.open(kLeaders);
    EXPECT_TRUE(waitForFile(leaders)) << "the picture of the leaders block";
    // Cid's points take him to the top: the stand-in sends the new top three, the block redraws.
    server.control("POST", "game/tournament-score", {{"tournament_id", kTournament}, {"user_id", scripted[2]}, {"points", 400}});
    const std::string after = "leaders block 7: rows 1 Cid 600, 2 Ann 500, 3 Bob 300, " + ownRow;
    EXPECT_TRUE(waitForLineAfter(trace, before, after, std::chrono::seconds(30)));
    gates.open(kChanged);
    EXPECT_TRUE(waitForTrace(trace, "popup closed: CTournamentWindow", std::chrono::seconds(30)));

    // A new best place: the up arrow, then the place with the cube a second later.
    gates.open(kArrow);
    server.control("POST", "game/tournament-standing", {{"tournament_id", kTournament}, {"user_id", me}, {"current_position", 3}, {"best_position", 3}});
    EXPECT_TRUE(waitForTrace(trace, "tournament label: up #3", std::chrono::seconds(30)));
    EXPECT_TRUE(waitForLineAfter(trace, "tournament label: up #3", "tournament label: #3", std::chrono::seconds(30)));
    gates.open(kThree);
    ASSERT_EQ(waitClient(client), 0);

    // The arrow stood for its second between the two places.
    const auto lines = traceLines(trace);
    const long up = lineOf(lines, "tournament label: up #3");
    ASSERT_GE(up, 0);
    EXPECT_GE(lineOf(lines, "tournament label: #3", up + 1), 0);
    EXPECT_EQ(lineOf(lines, "tournament label: down", 0), -1) << "no drop on the way";
    EXPECT_EQ(server.requests("/tournaments/status").size(), 1u) << "none at the start (a round ran), one at its end";

    const auto fourthShot = readPng(fourth);
    const auto thirdShot = readPng(third);
    ASSERT_TRUE(fourthShot && thirdShot);
    EXPECT_GT(pixelsNear(*fourthShot, kCubeBox, kGoldCube, 40), 8) << "the cube beside #4";
    EXPECT_GT(pixelsNear(*thirdShot, kCubeBox, kGoldCube, 40), 8) << "the cube beside #3";
    EXPECT_LT(pixelsNear(*thirdShot, kIcon, kGreenArrow, 30), 10) << "the arrow went";
    // The leaders block: a medal on each of the first three rows, his row highlighted and theirs
    // not, before and after the change; the names beside the medals drawn again.
    const auto leadersShot = readPng(leaders);
    const auto changedShot = readPng(leadersAfter);
    ASSERT_TRUE(leadersShot && changedShot);
    for (const auto* shot : {&*leadersShot, &*changedShot}) {
        for (int row = 0; row < 3; ++row)
            EXPECT_GT(pixelsNear(*shot, kMedals[row], kMedalColours[row], 30), 150) << "the medal of place " << row + 1;
        EXPECT_GT(pixelsNear(*shot, kOwnRow, kHighlight, 12), 5000) << "his row highlighted";
        EXPECT_LT(pixelsNear(*shot, kMedalRows, kHighlight, 12), 50) << "the top three not highlighted";
    }
    EXPECT_GT(pixelsChanged(*leadersShot, *changedShot, kMedalNames), 200) << "the names and points drawn again";
    EXPECT_LT(pixelsChanged(*leadersShot, *changedShot, kOwnRow), 50) << "his own row as it was";
    // The first picture of the run that shows the arrow is kept.
    int arrowAt = -1;
    for (int i = 0; i < kArrowShots && arrowAt < 0; ++i) {
        const auto shot = readPng(dir / shotName(i));
        if (shot && pixelsNear(*shot, kIcon, kGreenArrow, 30) > 50 && pixelsNear(*shot, kIcon, kGoldCube, 30) < 10) {
            arrowAt = i;
            fs::rename(dir / shotName(i), arrow);
        }
    }
    EXPECT_GE(arrowAt, 0) << "a picture with the up arrow in place of the cube";
    for (int i = 0; i < kArrowShots; ++i) fs::remove(dir / shotName(i));
}

}  // namespace
