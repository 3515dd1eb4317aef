// The built client, headless, against the stand-in server, once as a phone (1100 x 724) and once
// as an iPad (965 x 724), side by side: the stand-in art where the screens put it. On the game
// screen, a friend's online dot stands whole on the stage, the iPad's narrower one included (the
// friends panel follows the right edge by only four fifths of the difference, so its rows run
// past the iPad's edge), the friend's dark name stands on a light ground, and the guest's
// social-network button carries its text; in the tournaments window, the live item's join button
// holds its two-line label inside its skin. The sale window shows its content picture's goods over
// the turning background, and the new-chakra window's reward row keeps its texts on one line. In
// the tournament skin, the profile panel's light grey silver line stands on a dark ground and the
// tournament head's back carries no words over its numbers. The pictures stay in the build folder
// (tests/e2e/screen-places-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "ChainRun.h"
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

// The share of the pixels of `area` whose luminance is at least `least` (0 to 1).
double lightShare(const platform::canvas::BitmapData& shot, const Area& area, double least) {
    long light = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const std::uint32_t p = shot.getPixel32(x, y);
            const double luma = (((p >> 16) & 0xff) * 0.3 + ((p >> 8) & 0xff) * 0.59 + (p & 0xff) * 0.11) / 255;
            light += luma >= least;
        }
    return double(light) / double(area.width * area.height);
}

struct DeviceRun {
    std::string folder;
    std::string description;
    int width;
    fs::path game, tournaments;
};

// A picture of the run's, screen-places-<folder>-<what>.png in the build folder; one left from an
// earlier run is removed.
fs::path picture(const DeviceRun& run, const std::string& what) {
    fs::path file = outputDir() / ("screen-places-" + run.folder + "-" + what + ".png");
    fs::remove(file);
    return file;
}

// One guest a stage, the phone's and the iPad's, their clients run side by side: `stepsOf` makes
// the guest's records for his device id and gives his client's steps. The clients' files are
// screen-places-<folder><kind>-*. Fails (fatally) when a client did not finish.
std::vector<DeviceRun> runOnBothStages(DevServer& server, const std::string& kind,
                                       const std::function<std::vector<Step>(DeviceRun&, const std::string&)>& stepsOf) {
    const fs::path dir = outputDir();
    std::vector<DeviceRun> runs = {{"phone", "Linux x86_64", 1100, {}, {}}, {"ipad", "iPad", 965, {}, {}}};
    std::vector<std::unique_ptr<GatedClient>> clients;
    for (auto& run : runs) {
        const std::string device = freshDeviceId();
        std::vector<Step> steps = stepsOf(run, device);
        const std::string prefix = "screen-places-" + run.folder + kind;
        const fs::path settings = writeSettings(server, dir / (prefix + "-settings.json"), device,
                                                Json{{"device", {{"description", run.description}}}});
        clients.push_back(std::make_unique<GatedClient>(dir, prefix, settings, dir / (prefix + "-trace.txt"), std::move(steps)));
    }
    std::vector<GatedClient*> all;
    for (auto& c : clients) all.push_back(c.get());
    runGated(all);
    for (auto* c : all) EXPECT_TRUE(c->finished()) << c->waitingFor();
    return runs;
}

TEST(ScreenPlacesE2e, OnlineDotLoginTextAndJoinLabelInTheirPlacesOnPhoneAndIPad) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const auto runs = runOnBothStages(server, "", [&server](DeviceRun& run, const std::string& device) {
        // A guest past the tutorial with a friend online; the tournament every reset opens is
        // the window's first live item, which he has not joined.
        const int me = server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
        server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001}}});
        server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}});
        run.game = picture(run, "game");
        run.tournaments = picture(run, "tournaments");
        const Stage stage(run.width);
        return std::vector<Step>{
            // The game screen once the preloader has gone (it stays a few seconds after the
            // welcome steps ran).
            Step("sale: no sale", "wait 8000\nframes 24\nshot " + run.game.string() + "\n" + stage.tapLeft(kTournamentButton)),
            Step("popup opened: CTournamentWindow", "frames 72\nshot " + run.tournaments.string() + "\nkey 27\nframes 24\n"),
        };
    });
    if (HasFailure()) return;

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
        // The whole dot shows 55 to 65 pixels near its green (its soft rim blends with the ground
        // beneath), a dot cut in half fewer than 35.
        EXPECT_GT(pixelsNear(*game, dot, kOnlineGreen, 24), 50) << run.folder << ": the friend's online dot";
        // The row's name (0x7B6E63), 50 px into the row and 2 down in a 120 x 20 box, on a light
        // ground: most of its box is light.
        const Area name{panelX + 55 + 50, 175 + 80 + 2, 120, 20};
        EXPECT_GT(lightShare(*game, name, 0.7), 0.5) << run.folder << ": the friend's name on a dark ground";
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

// A guest with a timed sale and a spin that reaches his next chakra: the sale window, which opens
// on the game screen once the sale is ready, and the new-chakra window.
TEST(ScreenPlacesE2e, SaleContentAndNewChakraRowInTheirPlacesOnPhoneAndIPad) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    server.control("POST", "game/sale", Json{{"answer", "sale"}, {"limited", 3600}, {"product", 801}});
    const auto runs = runOnBothStages(server, "-sale", [&server](DeviceRun& run, const std::string& device) {
        const int me = server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
        server.control("POST", "game/vadar", Json{{"answer", chain::noWinSpin(nullptr)}, {"user_id", me}, {"times", 5}});
        run.game = picture(run, "sale");
        run.tournaments = picture(run, "chakra");
        const Stage stage(run.width);
        return std::vector<Step>{
            Step("sale: window shown, timed", "frames 72\nshot " + run.game.string() + "\n" + stage.tapCentred(kSaleClose)),
            Step("sale: icon shown", "frames 24\nkey 39\n",
                 [&server, me] { server.control("POST", "game/points", Json{{"user_id", me}, {"zelvo", 200}}); }),
            Step("popup opened: CongratulationsNewChakraController", "frames 72\nshot " + run.tournaments.string() + "\nkey 27\n"),
            Step("popup closed: CongratulationsNewChakraController", "frames 24\n"),
        };
    });
    if (HasFailure()) return;

    for (const auto& run : runs) {
        const Stage stage(run.width);
        const auto sale = readPng(run.game);
        const auto chakra = readPng(run.tournaments);
        ASSERT_TRUE(sale && chakra) << run.folder;
        // The sale window (526 x 432, its top-left corner at (295, 154)) shows its content picture
        // from that corner: the stand-in's pile of coins (0xF0C840) in the window's middle, above
        // BUY, over the turning wheel.
        const Area middle = stage.pictureCentred({295 + 130, 154 + 130, 266, 180});
        EXPECT_GT(pixelsNear(*sale, middle, 0xF0C840, 30), 3000) << run.folder << ": the sale's content picture";
        // The new-chakra window's reward row at (125, 395) of the window, whose content stands at
        // (103, 5): its first text (0xEBC280, 45 px into the row) on the row's one line, none of it
        // on a second line under the first.
        const Area underFirst = stage.pictureCentred({103 + 125 + 45, 5 + 395 + 40, 280, 12});
        EXPECT_LT(pixelsNear(*chakra, underFirst, 0xEBC280, 40), 10) << run.folder << ": the reward text broke below its line";
        EXPECT_GT(pixelsNear(*chakra, stage.pictureCentred({103 + 125 + 45, 5 + 395 + 16, 280, 24}), 0xEBC280, 40), 100)
            << run.folder << ": the reward row's first text";
    }
}

// A guest in a tournament round: the game screen in the tournament skin, with the tournament head
// over the slot machine.
TEST(ScreenPlacesE2e, TournamentSkinsProfileLinesAndHeadOnPhoneAndIPad) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const double now = server.control("GET", "game/clock")["now"].get<double>();
    server.control("POST", "game/tournaments",
                   {{"id", 7}, {"title", "Places cup"}, {"round_time", 60}, {"silver_jackpot", 12000}, {"zelvo_jackpot", 640},
                    {"package", {{"price", 250}}}, {"end_at", now + 3600}});
    const auto runs = runOnBothStages(server, "-tournament", [&server](DeviceRun& run, const std::string& device) {
        server.control("POST", "game/tournament-round", {{"tournament_id", 7}, {"device_id", device}, {"time_left", 50}});
        server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}});
        run.game = picture(run, "tournament-skin");
        return std::vector<Step>{Step("round loader: hidden", "frames 48\nshot " + run.game.string() + "\n")};
    });
    if (HasFailure()) return;

    for (const auto& run : runs) {
        const Stage stage(run.width);
        const auto skin = readPng(run.game);
        ASSERT_TRUE(skin) << run.folder;
        // The silver line (the profile panel at x W - 210, y 5; the line 106 below, its caption 15
        // px in and 11 down, its value ending 155 px in) hides its back in the tournament skin: its
        // light grey text (0xCECDCB) needs a dark ground: of the text's box only its letters, about an
        // eighth of it, are light.
        const Area silverText = stage.pictureRight({890 + 15, 5 + 106 + 11, 140, 20});
        EXPECT_LT(lightShare(*skin, silverText, 0.6), 0.2) << run.folder << ": the silver line on a light ground";
        // The tournament head (x round((W - 473) / 2) - 5, its numbers 87 px down): its back holds
        // no words above the numbers.
        const Area headTop = stage.pictureCentred({309 + 20, 12, 400, 64});
        EXPECT_LT(pixelsNear(*skin, headTop, 0xFFFFFF, 40), 20) << run.folder << ": words on the tournament head's back";
        EXPECT_GT(pixelsNear(*skin, stage.pictureCentred({309 + 192, 87, 90, 26}), 0xFFFFFF, 40), 50)
            << run.folder << ": the head's round time";
    }
}

}  // namespace
