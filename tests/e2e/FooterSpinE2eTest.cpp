// The built client, headless, against the stand-in server: a fresh guest presses the red spin
// button (a pointer down and up where the button stands on the stage), then the left arrow key.
// Each spin runs to its end, and pictures of the footer during and after each spin show the bet,
// the wins and the spin buttons' looks.
//
// The pictures are kept in the build folder (tests/e2e/footer-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// Where the footer's controls stand on the 1100 x 724 stage: the footer's origin is (550, 724); the
// strip of displays is 52 above it with BET, WIN and the points' WIN at x -180, -55 and 70 and
// their values 40 further right; the blue button spans x -425..-250 and the red one 250..425 from
// y -124 on.
constexpr Area kBetValue{410, 681, 80, 28};
constexpr Area kSilverWinValue{535, 681, 80, 28};
constexpr Area kZelvoWinValue{660, 681, 80, 28};
constexpr Area kBlueButton{150, 615, 125, 80};
constexpr Area kRedButton{825, 615, 125, 80};
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kZelvoColour = 0xDE9671;
constexpr std::uint32_t kBlue = 0x2F6FD0;
constexpr std::uint32_t kRed = 0xD03A2F;

TEST(FooterSpinE2e, AGuestSpinsWithTheRedButtonAndTheLeftArrowAndSeesTheBetAndTheWins) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    // Both spins stop on a window whose middle line holds three of symbol 3 (a silver win of four
    // bets) and with one blue and one red scatter (one point flies to the footer on either spin);
    // no bonus wheel, no storm, no free spins.
    const Json window = {{"fistLine", {2, 4, 5, 6, 7}}, {"secondLine", {3, 3, 3, 2, 4}}, {"thirdLine", {6, 0, 8, 1, 2}}};
    server.control("POST", "game/vadar", Json{{"answer", window}, {"times", 2}});

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "footer-settings.json", freshDeviceId());
    const std::vector<std::string> names = {"footer-spin1.png", "footer-after1.png", "footer-spin2.png",
                                            "footer-after2.png"};
    for (const auto& n : names) fs::remove(dir / n);
    // On the real clock, as the start-up test, and counted in frames, so that a slow machine only
    // lengthens the steps: start-up takes about eight seconds of the first 720 frames, a spin with
    // its win presentation well under the 480 frames (ten seconds) given to it, and the pictures
    // during a spin are taken half a second after it began. Key 37 is the left arrow.
    const fs::path script = dir / "footer-steps.txt";
    std::ofstream(script) << "frames 720\n"
                             "down 880 650\n"
                             "up 880 650\n"
                             "frames 24\n"
                             "shot " << (dir / names[0]).string() << "\n"
                             "frames 480\n"
                             "shot " << (dir / names[1]).string() << "\n"
                             "key 37\n"
                             "frames 24\n"
                             "shot " << (dir / names[2]).string() << "\n"
                             "frames 480\n"
                             "shot " << (dir / names[3]).string() << "\n";
    ASSERT_EQ(runClient({"--settings", settings.string(), "--headless", "--script", script.string()}), 0);

    // Two spins reached the server, red (direction 1) then blue (0): the second was only accepted
    // because the first had ended.
    const Json spins = server.requests("/vadar");
    ASSERT_EQ(spins.size(), 2u) << spins.dump();
    EXPECT_EQ(param(spins[0], "direction"), "1");
    EXPECT_EQ(param(spins[1], "direction"), "0");

    std::vector<platform::canvas::BitmapData> shots;
    for (const auto& n : names) {
        auto shot = readPng(dir / n);
        ASSERT_TRUE(shot) << "no picture at " << dir / n;
        ASSERT_EQ(shot->width(), 1100);
        shots.push_back(std::move(*shot));
    }
    const auto has = [](const platform::canvas::BitmapData& s, const Area& a, std::uint32_t rgb, int tol) {
        return pixelsNear(s, a, rgb, tol);
    };
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const auto& shot = shots[i];
        const bool during = i % 2 == 0;
        // The bet (10 silver a spin) shows throughout.
        EXPECT_GT(has(shot, kBetValue, kWhite, 40), 20);
        if (during) {
            // The wins went to 0 (hidden) when the spin started.
            EXPECT_LT(has(shot, kSilverWinValue, kWhite, 40), 3);
            EXPECT_LT(has(shot, kZelvoWinValue, kZelvoColour, 40), 3);
        } else {
            // The silver win counted up and the point arrived.
            EXPECT_GT(has(shot, kSilverWinValue, kWhite, 40), 20);
            EXPECT_GT(has(shot, kZelvoWinValue, kZelvoColour, 40), 10);
        }
    }
    // The spin's own button is chosen (its colour with a ring), the other disabled (grey); after
    // the spin both are in their colours again.
    const int area = kBlueButton.width * kBlueButton.height;
    const auto colourShare = [&](const platform::canvas::BitmapData& s, const Area& a, std::uint32_t rgb) {
        return double(has(s, a, rgb, 70)) / area;
    };
    EXPECT_LT(colourShare(shots[0], kBlueButton, kBlue), 0.05);
    EXPECT_GT(colourShare(shots[0], kRedButton, kRed), 0.2);
    EXPECT_LT(colourShare(shots[2], kRedButton, kRed), 0.05);
    EXPECT_GT(colourShare(shots[2], kBlueButton, kBlue), 0.2);
    for (std::size_t i : {1u, 3u}) {
        EXPECT_GT(colourShare(shots[i], kBlueButton, kBlue), 0.2) << names[i];
        EXPECT_GT(colourShare(shots[i], kRedButton, kRed), 0.2) << names[i];
    }
}

}  // namespace
