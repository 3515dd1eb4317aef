// The built client, headless, against the stand-in server, as a new player meets it: the first
// tutorial hint on arrival, gone with the first spin (the step saved on the server) and not shown
// again at the next start; the sound switch saved and shown off at the next login; the menu's
// "Paytable" opening the pay table, and Escape closing it.
//
// The pictures are kept in the build folder (tests/e2e/corner-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// Where things stand on the 1100 x 724 stage: the first hint (600 x 300) centred on (550, 464),
// looked at on its left strip, where no drum stands beneath it;
// the sound switch at (1060, 684), 34 pixels a side; the menu button at (2, 684) and, once open,
// its "Paytable" item at (7, 627), 240 x 60.
constexpr Area kHint{258, 330, 70, 270};
constexpr Area kSoundSwitch{1076, 700, 20, 20};
constexpr std::uint32_t kHintColour = 0x406080;
constexpr std::uint32_t kSoundOn = 0x30a050;
constexpr std::uint32_t kSoundOff = 0x806050;

// The share of an area's pixels near a colour.
double share(const platform::canvas::BitmapData& shot, const Area& area, std::uint32_t rgb) {
    return double(pixelsNear(shot, area, rgb, 40)) / (area.width * area.height);
}

TEST(CornerMenuTutorialE2e, ANewGuestSeesTheFirstHintOnceAndKeepsTheSoundSwitchAndTheMenuOpensThePayTable) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    // The spin stops on a window with a line win and no bonus symbol, so no wheel opens.
    const Json window = {{"fistLine", {2, 4, 5, 6, 7}}, {"secondLine", {3, 3, 3, 2, 4}}, {"thirdLine", {6, 0, 8, 1, 2}}};
    server.control("POST", "game/vadar", Json{{"answer", window}, {"times", 1}});
    const fs::path dir = outputDir();
    const std::string device = freshDeviceId();
    const fs::path settings = writeSettings(server, dir / "corner-settings.json", device);
    const std::vector<std::string> names = {"corner-hint.png", "corner-after-spin.png", "corner-menu.png",
                                            "corner-paytable.png", "corner-closed.png", "corner-next-login.png"};
    for (const auto& n : names) fs::remove(dir / n);

    // On the real clock, counted in frames: start-up and the welcome chain within the first 720
    // frames, then the left arrow spins; the sound switch is tapped once the spin is over.
    const fs::path script = dir / "corner-steps.txt";
    std::ofstream(script) << "frames 720\n"
                             "shot " << (dir / names[0]).string() << "\n"
                             "key 37\n"
                             "frames 480\n"
                             "shot " << (dir / names[1]).string() << "\n"
                             "down 1080 704\nup 1080 704\n"
                             "frames 24\n"
                             "down 38 704\nup 38 704\n"
                             "frames 24\n"
                             "shot " << (dir / names[2]).string() << "\n"
                             "down 120 657\nup 120 657\n"
                             "frames 48\n"
                             "shot " << (dir / names[3]).string() << "\n"
                             "key 27\n"
                             "frames 48\n"
                             "shot " << (dir / names[4]).string() << "\n";
    const fs::path trace = dir / "corner-trace.txt";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string()}, trace), 0);

    // The hint came, hid with the spin, and the step was saved as 1.
    EXPECT_EQ(linesWith(trace, "tutorial: hint 0 shown").size(), 1u);
    EXPECT_EQ(linesWith(trace, "tutorial: hint 0 hides").size(), 1u);
    EXPECT_EQ(linesWith(trace, "tutorial: hint hidden").size(), 1u);
    const Json saves = server.requests("/users/is-tutorial");
    ASSERT_EQ(saves.size(), 1u) << saves.dump();
    EXPECT_EQ(param(saves[0], "tutorial_step"), "1");
    EXPECT_EQ(server.requests("/vadar").size(), 1u);
    // The sound switch: one save, and the menu's pay table opened and closed by Escape.
    EXPECT_EQ(server.requests("/sounds/off").size(), 1u);
    EXPECT_EQ(server.requests("/musics/off").size(), 0u);
    EXPECT_EQ(linesWith(trace, "popup opened: PayTableController").size(), 1u);
    EXPECT_EQ(linesWith(trace, "popup closed: PayTableController").size(), 1u);

    std::vector<platform::canvas::BitmapData> shots;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        auto shot = readPng(dir / names[i]);
        ASSERT_TRUE(shot) << "no picture at " << dir / names[i];
        shots.push_back(std::move(*shot));
    }
    EXPECT_GT(share(shots[0], kHint, kHintColour), 0.3) << "the hint stands over the drums";
    EXPECT_LT(share(shots[1], kHint, kHintColour), 0.05) << "gone after the spin";
    // The switch's disc in its colour (its label covers part of it), and none of the other's.
    EXPECT_GT(share(shots[0], kSoundSwitch, kSoundOn), 0.15) << "a new player's sound is on";
    EXPECT_LT(share(shots[0], kSoundSwitch, kSoundOff), 0.02);
    EXPECT_GT(share(shots[2], kSoundSwitch, kSoundOff), 0.15) << "tapped off";
    EXPECT_LT(share(shots[2], kSoundSwitch, kSoundOn), 0.02);

    // The same guest again: no hint, and the switch shows off from the stored setting.
    const fs::path again = dir / "corner-again-steps.txt";
    std::ofstream(again) << "frames 720\nshot " << (dir / names[5]).string() << "\n";
    const fs::path trace2 = dir / "corner-trace2.txt";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", again.string()}, trace2), 0);
    EXPECT_TRUE(linesWith(trace2, "tutorial: hint").empty());
    auto next = readPng(dir / names[5]);
    ASSERT_TRUE(next);
    EXPECT_GT(share(*next, kSoundSwitch, kSoundOff), 0.15);
    EXPECT_LT(share(*next, kSoundSwitch, kSoundOn), 0.02);
    EXPECT_LT(share(*next, kHint, kHintColour), 0.05) << "no hint";
}

}  // namespace
