// The slot machine drawn headless with the pictures the client ships (the generated atlases), and
// looked at where a player looks: each cell of the result window shows the picture of the
// server's symbol for it, each win line's picture runs through the faces the line names, and the
// back shows nothing but itself in the gaps between the drums. ZELVO_SLOT_SHOTS=<dir> keeps the
// pictures as PNG files.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "gameViews/barrel/Icons/fBarrelSlot.h"
#include "gameViews/barrel/Icons/pBarrelSlot.h"
#include "gameViews/barrel/winLines/WinLineImg.h"
#include "gameViews/barrel/winLines/WinLines.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Pixels.h"
#include "platform/render/Renderer.h"
#include "utils/globals/user/ChipsArays.h"

namespace zelvo::test {
namespace {

namespace pd = platform::display;
namespace pr = platform::render;

using Rgb = std::array<double, 3>;

// Where faces 0, 1 and 2 stand at rest across a drum, and a drum's rows: in the drum window,
// which stands at (52, 95) in the barrel; drum d's symbols are 100 high from 107 x d down.
constexpr double kFaceX[3] = {86.4, 192.6, 299.9};
constexpr double kFaceWidth[3] = {99.5, 120.0, 101.8};
constexpr double kDrumsX = 52, kDrumsY = 95, kDrumStep = 107, kSymbolHeight = 100;

class BarrelPictureTest : public SlotFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }

    void SetUp() override {
        SlotFixture::SetUp();
        build();
        const pd::Point origin = screen->barrel()->localToGlobal(pd::Point{0, 0});
        ox = origin.x;
        oy = origin.y;
    }

    pr::Pixels shot(const std::string& name) {
        pr::Pixels pixels = display.captureStage(director.stage());
        if (const char* dir = std::getenv("ZELVO_SLOT_SHOTS")) pr::savePng(pixels, std::string(dir) + "/" + name + ".png");
        return pixels;
    }

    // The mean colour of a rectangle of a picture.
    static Rgb mean(const pr::Pixels& p, int x0, int y0, int w, int h) {
        Rgb sum{0, 0, 0};
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                for (int c = 0; c < 3; ++c) sum[c] += double((p.at(x, y) >> (16 - 8 * c)) & 0xFF);
        for (auto& s : sum) s /= double(w * h);
        return sum;
    }
    static double distance(const Rgb& a, const Rgb& b) {
        double d = 0;
        for (int c = 0; c < 3; ++c) d += (a[c] - b[c]) * (a[c] - b[c]);
        return d;
    }
    // The band of a symbol's picture between the top of its card and its glyph (8 to 22 down),
    // over the middle half of its width: the card's own colour, whatever the width it is drawn at.
    static Rgb band(const pr::Pixels& p, double centreX, double top, double width) {
        return mean(p, int(centreX - width / 4), int(top + 8), int(width / 2), 14);
    }

    // The band's colour of every symbol's picture, drawn head-on on the stage by itself.
    std::vector<Rgb> symbolColours() {
        auto row = std::make_shared<pd::Sprite>();
        director.stage().addChild(row);
        std::vector<std::shared_ptr<pBarrelSlot>> icons;
        for (int s = 0; s < ChipsArays::SYMBOLS_COUNT; ++s) {
            auto icon = fBarrelSlot::newBarrelSlot(s);
            row->addChild(icon);
            icon->createNewImg(s);
            icon->currentWidth(120);
            icon->x(70 + 130 * (s % 8));
            icon->y(s < 8 ? 100 : 300);
            icons.push_back(icon);
        }
        const pr::Pixels p = display.captureStage(director.stage());
        std::vector<Rgb> colours;
        for (int s = 0; s < ChipsArays::SYMBOLS_COUNT; ++s)
            colours.push_back(band(p, 70 + 130 * (s % 8), s < 8 ? 100 : 300, 120));
        for (auto& icon : icons) icon->dispose();
        row->removeFromParent(true);
        return colours;
    }
    // The symbol whose picture's colour is nearest to the colour seen.
    static int nearest(const std::vector<Rgb>& colours, const Rgb& seen) {
        int best = -1;
        for (int s = 0; s < int(colours.size()); ++s)
            if (best < 0 || distance(seen, colours[s]) < distance(seen, colours[best])) best = s;
        return best;
    }

    // On the stage: the centre of face k of drum d at rest, and the top of drum d's symbols.
    double faceX(int k) const { return ox + kDrumsX + kFaceX[k]; }
    double drumTop(int d) const { return oy + kDrumsY + kDrumStep * d; }

    // Spins in `direction` onto `answer` and stops on the frame the drums stand.
    void spinOnto(int direction, const Answer& answer) {
        screen->startRotation(direction);
        answerSpin(lastSpin(), answer);
        for (int t = 0; t < 20000 && model()->gameState() == "barrel_move"; t += 5) ms(5);
        ASSERT_NE(model()->gameState(), "barrel_move");
    }

    pr::Renderer renderer{pr::RendererOptions{pr::TargetKind::Headless, 1100, 724}};
    pr::DisplayRenderer display{renderer};
    double ox = 0, oy = 0;
};

// Faces 0, 1 and 2 of drum d (left to right) show the third, second and first line's symbol of
// drum d. Every symbol comes up; a spin of each colour, so that the scatter of the other colour
// stands still and no card blinks (no win line).
TEST_F(BarrelPictureTest, TheResultCellsShowTheServersSymbolsLeftToRightAsThirdSecondFirstLine) {
    const std::vector<Rgb> colours = symbolColours();
    // The pictures tell their symbols apart.
    for (int s = 0; s < int(colours.size()); ++s) ASSERT_EQ(nearest(colours, colours[s]), s);

    struct Case {
        int direction;
        std::vector<int> fist, second, third;
    };
    const Case cases[] = {
        {+1, {2, 3, 4, 5, 6}, {7, 8, 9, 10, 0}, {6, 2, 8, 3, 7}},
        {-1, {1, 9, 8, 7, 6}, {5, 4, 3, 2, 9}, {3, 7, 2, 5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        Answer answer;
        answer.lines(c.fist, c.second, c.third);
        spinOnto(c.direction, answer);
        const pr::Pixels p = shot(c.direction > 0 ? "cells_red_spin" : "cells_blue_spin");
        for (int d = 0; d < 5; ++d) {
            const int expected[3] = {c.third[d], c.second[d], c.fist[d]};
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(nearest(colours, band(p, faceX(k), drumTop(d), kFaceWidth[k])), expected[k])
                    << "drum " << d << ", face " << k;
        }
        ASSERT_TRUE(runUntilStop());
    }
}

// At rest the back shows in the gaps between the drums as its own even colour across each row.
TEST_F(BarrelPictureTest, TheGapsBetweenTheDrumsShowOnlyTheBack) {
    frames(1);
    const pr::Pixels p = shot("drums_gaps");
    for (int d = 0; d < 4; ++d) {
        for (int y = int(drumTop(d) + kSymbolHeight + 2); y < int(drumTop(d + 1)) - 1; ++y) {
            const std::uint32_t first = p.at(int(ox + kDrumsX + 8), y);
            int odd = 0;
            for (int x = int(ox + kDrumsX + 8); x < int(ox + kDrumsX + 392 - 8); ++x) {
                for (int shift : {16, 8, 0})
                    if (std::abs(int((p.at(x, y) >> shift) & 0xFF) - int((first >> shift) & 0xFF)) > 12) {
                        ++odd;
                        break;
                    }
            }
            EXPECT_EQ(odd, 0) << "between drums " << d << " and " << d + 1 << " at y " << y;
        }
    }
}

// Each of the 17 line pictures, shown fully, crosses drum d's row through the centre of the face
// the line names there and nowhere near the other two, and carries its number's disc on its top
// face. Line 1 also shown as the presentation shows it after a win on it.
TEST_F(BarrelPictureTest, EachWinLineRunsThroughTheFacesItNames) {
    frames(1);
    const pr::Pixels plain = shot("lines_none");
    const auto changed = [&](const pr::Pixels& p, double x, double y) {
        return (p.at(int(x), int(y)) & 0xFFFFFF) != (plain.at(int(x), int(y)) & 0xFFFFFF);
    };
    // Some pixel of the row within `reach` of x differs from the plain picture.
    const auto changedNear = [&](const pr::Pixels& p, double x, double y, int reach) {
        for (int dx = -reach; dx <= reach; ++dx)
            if (changed(p, x + dx, y)) return true;
        return false;
    };
    const auto checkLine = [&](const pr::Pixels& p, int line) {
        const auto positions = ChipsArays::WIN_COMBINATIONS().at(line);
        for (int d = 0; d < 5; ++d) {
            const double y = drumTop(d) + kSymbolHeight / 2;
            for (int k = 0; k < 3; ++k) {
                if (k == positions[d])
                    EXPECT_TRUE(changedNear(p, faceX(k), y, 4)) << "line " << line << " misses drum " << d << " face " << k;
                else
                    EXPECT_FALSE(changedNear(p, faceX(k), y, 25)) << "line " << line << " crosses drum " << d << " face " << k;
            }
        }
        // The disc (36 across) round the line's top end.
        const double top = drumTop(0) + kSymbolHeight / 2;
        EXPECT_TRUE(changed(p, faceX(positions[0]) - 14, top) && changed(p, faceX(positions[0]) + 14, top))
            << "line " << line << " has no disc on its top face";
    };

    const auto& layer = screen->barrel()->winLines();
    for (int line = 1; line <= 17; ++line) {
        SCOPED_TRACE(line);
        layer->newLine(line);
        layer->lines().back()->visible(true);
        layer->lines().back()->alpha(1);
        frames(1);
        checkLine(shot("line_" + std::to_string(line)), line);
        layer->deletAllLines();
    }

    // A win on line 1 (the middle column) over three drums: its picture is held fully shown
    // after its icon step (44 frames), the pulse (31) and the rise (15).
    Answer answer;
    // A red spin with only a blue scatter: no point flies across the drums.
    answer.lines({2, 4, 5, 6, 7}, {3, 3, 3, 2, 4}, {6, 0, 8, 9, 2});
    answer.wins = {Json{{"line", 1}, {"slot", 3}, {"slot_count", 3}}};
    spinOnto(1, answer);
    frames(44 + 31 + 15 + 4);
    ASSERT_EQ(layer->lines().size(), 1u);
    ASSERT_EQ(layer->lines()[0]->alpha(), 1);
    // The faces of the winning drums may be mid-animation: look at the line's own stroke, in the
    // gaps between the drums, and at its disc on the top face.
    const pr::Pixels p = shot("line_1_presented");
    for (int d = 0; d < 4; ++d) {
        const double gap = drumTop(d) + kSymbolHeight + 3;
        EXPECT_TRUE(changedNear(p, faceX(1), gap, 4)) << "below drum " << d;
        EXPECT_FALSE(changedNear(p, faceX(0), gap, 25)) << "below drum " << d;
        EXPECT_FALSE(changedNear(p, faceX(2), gap, 25)) << "below drum " << d;
    }
}

}  // namespace
}  // namespace zelvo::test
