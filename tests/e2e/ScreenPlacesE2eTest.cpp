// The built client, headless, against the stand-in server, once as a phone (1100 x 724) and once
// as an iPad (965 x 724), side by side: the stand-in art where the screens put it. On the game
// screen, a friend's online dot stands whole on the stage, the iPad's narrower one included (the
// friends panel follows the right edge by only four fifths of the difference, so its rows run
// past the iPad's edge), and the guest's social-network button carries its text; in the
// tournaments window, the live item's join button holds its two-line label inside its skin. The
// pictures stay in the build folder (tests/e2e/screen-places-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ClientRun.h"
#include "GatedRun.h"
#include "Screens.h"

namespace {

using namespace e2e;
using namespace e2e::screens;
using testsupport::DevServer;

constexpr std::uint32_t kOnlineGreen = 0x30A040;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kJoinRed = 0xC03030;

// The rows of the bounding box of the pixels of `area` near `rgb`: {top, bottom}, {-1, -1} for none.
std::pair<int, int> rowsNear(const platform::canvas::BitmapData& shot, const Area& area, std::uint32_t rgb, int tolerance) {
    int top = -1, bottom = -1;
    for (int y = area.y; y < area.y + area.height; ++y)
        if (pixelsNear(shot, {area.x, y, area.width, 1}, rgb, tolerance) > 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    return {top, bottom};
}

struct DeviceRun {
    std::string folder;
    std::string description;
    int width;
    fs::path game, tournaments;
};

TEST(ScreenPlacesE2e, OnlineDotLoginTextAndJoinLabelInTheirPlacesOnPhoneAndIPad) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const fs::path dir = outputDir();
    std::vector<DeviceRun> runs = {{"phone", "Linux x86_64", 1100, {}, {}}, {"ipad", "iPad", 965, {}, {}}};
    std::vector<std::unique_ptr<GatedClient>> clients;
    for (auto& run : runs) {
        // A guest past the tutorial with a friend online; the tournament every reset opens is
        // the window's first live item, which he has not joined.
        const std::string device = freshDeviceId();
        const int me = server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
        server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001}}});
        server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}});
        const std::string prefix = "screen-places-" + run.folder;
        run.game = dir / (prefix + "-game.png");
        run.tournaments = dir / (prefix + "-tournaments.png");
        for (const auto& f : {run.game, run.tournaments}) fs::remove(f);
        const fs::path settings = writeSettings(server, dir / (prefix + "-settings.json"), device,
                                                Json{{"device", {{"description", run.description}}}});
        const Stage stage(run.width);
        clients.push_back(std::make_unique<GatedClient>(
            dir, prefix, settings, dir / (prefix + "-trace.txt"),
            std::vector<Step>{
                // The game screen once the preloader has gone (it stays a few seconds after the
                // welcome steps ran).
                Step("sale: no sale", "wait 8000\nframes 24\nshot " + run.game.string() + "\n" + stage.tapLeft(kTournamentButton)),
                Step("popup opened: CTournamentWindow", "frames 72\nshot " + run.tournaments.string() + "\nkey 27\nframes 24\n"),
            }));
    }
    std::vector<GatedClient*> all;
    for (auto& c : clients) all.push_back(c.get());
    runGated(all);
    for (auto* c : all) ASSERT_TRUE(c->finished()) << c->waitingFor();

    for (const auto& run : runs) {
        const Stage stage(run.width);
        const auto game = readPng(run.game);
        const auto window = readPng(run.tournaments);
        ASSERT_TRUE(game && window) << run.folder;
        const int right = stage.pictureWidth();  // the stage's right edge in the picture
        // The friends panel at x round(W - (W - 1100) / 5 - 300), y 175; the first row 80 below
        // its top, the online dot 184 px into the row (55 into the panel) and 4 down.
        const int panelX = run.width - (run.width - 1100) / 5 - 300 + (1100 - run.width) / 2;
        const Area dot{panelX + 55 + 184 - 4, 175 + 80, 24, 24};
        EXPECT_GT(pixelsNear(*game, dot, kOnlineGreen, 24), 60) << run.folder << ": the friend's online dot";
        EXPECT_EQ(pixelsNear(*game, {right - 4, 175, 4, 120}, kOnlineGreen, 24), 0)
            << run.folder << ": the online mark cut at the stage's right edge";
        // The guest's social-network button, at x round(W - (W - 1100) / 5 - 460), y 10: its
        // text is white on the blue picture.
        const int buttonX = run.width - (run.width - 1100) / 5 - 460 + (1100 - run.width) / 2;
        EXPECT_GT(pixelsNear(*game, {buttonX + 10, 14, 180, 52}, kWhite, 40), 150) << run.folder << ": the login button's text";
        // The join button (180 wide) under the live item's info strip, its label white on red:
        // the label's lines keep clear of the skin's top and bottom edges.
        const Area join = stage.pictureCentred({246, 400, 190, 80});
        const auto [redTop, redBottom] = rowsNear(*window, join, kJoinRed, 40);
        const auto [textTop, textBottom] = rowsNear(*window, {join.x + 5, join.y, 170, join.height}, kWhite, 30);
        ASSERT_GE(redTop, 0) << run.folder << ": the join button";
        ASSERT_GE(textTop, 0) << run.folder << ": the join button's label";
        EXPECT_GE(textTop - redTop, 4) << run.folder << ": the label at the skin's top edge";
        EXPECT_GE(redBottom - textBottom, 4) << run.folder << ": the label at the skin's bottom edge";
    }
}

}  // namespace
