// The slot machine drawn headless: the drums at rest, in motion and with win lines shown, with
// stand-in pictures drawn for the test (a coloured card with the symbol's name per symbol, a
// polyline per win line). ZELVO_SLOT_SHOTS=<dir> keeps the pictures as PNG files to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/GameViews.h"
#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarView.h"
#include "gameViews/barrel/winLines/WinLines.h"
#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Pixels.h"
#include "platform/render/Renderer.h"
#include "utils/globals/user/ChipsArays.h"

namespace zelvo::test {
namespace {

namespace pc = platform::canvas;
namespace pd = platform::display;
namespace pr = platform::render;

// Keyed by the names the two art callbacks receive, a still picture's frame name or a movie's
// prefix. A symbol without an entry gets no picture, since both callbacks then return null.
const std::map<std::string, std::pair<std::uint32_t, const char*>>& symbolLooks() {
    static const std::map<std::string, std::pair<std::uint32_t, const char*>> looks = {
        {"zelvo_blue", {0x2F5FD0, "BLUE"}}, {"zelvo_red", {0xD03030, "RED"}},  {"budda", {0xD09020, "BUDDA"}},
        {"lotos", {0xC060C0, "LOTOS"}},     {"bell", {0x40A040, "BELL"}},      {"game_icon_07_a.png", {0xE8E0D0, "A"}},
        {"game_icon_08_k.png", {0xE0D8C8, "K"}}, {"game_icon_08_2_q.png", {0xD8D0C0, "Q"}},
        {"game_icon_09_j.png", {0xD0C8B8, "J"}}, {"game_icon_10_10.png", {0xC8C0B0, "10"}}, {"reel", {0xF0C020, "REEL"}},
    };
    return looks;
}

// Draws off stage and returns a new texture on each call. The shade scales every colour channel on
// its own and drops the fraction: 0x2F5FD0 at 0.92 turns the channels 47, 95 and 208 into 43, 87
// and 191. It must stay within 0 and 1, because a channel above 255 would spill into its neighbour
// when the three are joined again.
std::shared_ptr<pd::Texture> card(std::uint32_t color, const std::string& label, double shade) {
    auto root = std::make_shared<pc::Sprite>();
    auto& g = root->graphics();
    const auto r = static_cast<std::uint32_t>(((color >> 16) & 0xFF) * shade);
    const auto gr = static_cast<std::uint32_t>(((color >> 8) & 0xFF) * shade);
    const auto b = static_cast<std::uint32_t>((color & 0xFF) * shade);
    g.lineStyle(3, 0x302010);
    g.beginFill((r << 16) | (gr << 8) | b);
    // The outline is 3 wide and centred on this edge, so the card spans 0.5 to 119.5 across and
    // 0.5 to 99.5 down, with nothing at negative coordinates.
    g.drawRoundRect(2, 2, 116, 96, 18, 18);
    g.endFill();
    auto text = std::make_shared<pc::TextField>();
    text->width(116);
    text->height(40);
    text->x(2);
    text->y(34);
    pc::TextFormat format;
    format.font = "Arial";
    format.size = 22;
    format.bold = true;
    format.color = 0x201008;
    format.align = pc::TextAlign::Center;
    text->text(label);
    text->setTextFormat(format);
    root->addChild(text);
    return pc::textureOf(*root);
}

// The 8 wide outline is inset by half its width, so its outer edge falls on 0 and on w and h. A
// hollow panel ignores the fill colour and keeps its middle transparent, so a cover drawn over the
// drums leaves them in view.
std::shared_ptr<pd::Texture> panel(double w, double h, std::uint32_t fill, std::uint32_t line, bool hollow) {
    auto root = std::make_shared<pc::Sprite>();
    auto& g = root->graphics();
    g.lineStyle(8, line);
    if (!hollow) g.beginFill(fill);
    g.drawRoundRect(4, 4, w - 8, h - 8, 30, 30);
    if (!hollow) g.endFill();
    return pc::textureOf(*root);
}

std::shared_ptr<pd::Texture> winLinePicture(int line) {
    static const std::uint32_t colors[] = {0xFF2060, 0x20E0FF, 0xFFE020, 0x60FF40, 0xFF8020, 0xC040FF};
    auto root = std::make_shared<pc::Sprite>();
    auto& g = root->graphics();
    // A clear rectangle from the origin, so that the drawing keeps its place in the picture.
    g.beginFill(0, 0.0);
    // Large enough for every point of the polyline: the furthest is face 2 on drum 4, at x = 299.9
    // - 70 = 229.9 and y = 40 + 107 * 4 = 468.
    g.drawRect(0, 0, 300, 520);
    g.endFill();
    g.lineStyle(6, colors[line % 6]);
    const auto positions = ChipsArays::WIN_COMBINATIONS().at(line);
    // Drum d's row centre, and faces 0..2 at rest, in the layer's own coordinates.
    const double faceX[] = {86.4 - 70, 192.6 - 70, 299.9 - 70};
    for (int d = 0; d < 5; ++d) {
        // The entry is used as an index into three centres, so it must be 0, 1 or 2.
        const double x = faceX[positions[d]];
        const double y = 40 + 107 * d;
        if (d == 0) g.moveTo(x, y);
        else g.lineTo(x, y);
    }
    return pc::textureOf(*root);
}

class BarrelScreenshotTest : public SlotFixture {
protected:
    // The art is installed before build(), so that anything created there can already find its
    // pictures.
    void SetUp() override {
        SlotFixture::SetUp();
        BarrelArt::install({[](const std::string& frame) -> std::shared_ptr<pd::Image> {
                                if (frame == BarrelArt::GAME_BARREL)
                                    return std::make_shared<pd::Image>(panel(500, 660, 0x3A1E14, 0x8A5A30, false));
                                if (frame == BarrelArt::GAME_BARREL_COVER)
                                    return std::make_shared<pd::Image>(panel(500, 660, 0, 0xC89050, true));
                                for (int line = 1; line <= 17; ++line)
                                    if (frame == BarrelArt::winLine(line))
                                        return std::make_shared<pd::Image>(winLinePicture(line));
                                const auto look = symbolLooks().find(frame);
                                if (look == symbolLooks().end()) return nullptr;
                                return std::make_shared<pd::Image>(card(look->second.first, look->second.second, 1.0));
                            },
                            [](const std::string& prefix) -> std::shared_ptr<pd::MovieClip> {
                                const auto look = symbolLooks().find(prefix);
                                if (look == symbolLooks().end()) return nullptr;
                                std::vector<std::shared_ptr<pd::Texture>> frames;
                                // The shade falls from 1.0 to 0.6 over the six frames, so a
                                // playing movie changes the picture even when its icon stands
                                // still.
                                for (int i = 0; i < 6; ++i)
                                    frames.push_back(card(look->second.first, look->second.second, 1.0 - 0.08 * i));
                                return std::make_shared<pd::MovieClip>(frames, 20);
                            }});
        build();
        // changedInDrums() has this position written into its bounds; moving the screen means
        // changing both.
        screen->view()->x(300);
        screen->view()->y(20);
        screen->barrel()->updateVadar();
    }
    void TearDown() override {
        // The art is installed statically and would outlive this fixture, so it is emptied for the
        // tests that follow.
        BarrelArt::install({});
        SlotFixture::TearDown();
    }

    pr::Pixels shot(const std::string& name) {
        pr::Pixels pixels = display.captureStage(director.stage());
        if (const char* dir = std::getenv("ZELVO_SLOT_SHOTS")) pr::savePng(pixels, std::string(dir) + "/" + name + ".png");
        return pixels;
    }
    // How many pixels of the drum window differ between two pictures.
    static int changedInDrums(const pr::Pixels& a, const pr::Pixels& b) {
        int changed = 0;
        // The window starts at the screen's position plus the drum layer's offset of 52 and 95,
        // and is five rows of 107 high. Both pictures must be large enough to hold it, as nothing
        // checks the bounds.
        for (int y = 20 + 95; y < 20 + 95 + 535; ++y)
            for (int x = 300 + 52; x < 300 + 52 + 392; ++x)
                changed += a.argb[static_cast<std::size_t>(y * a.width + x)] != b.argb[static_cast<std::size_t>(y * b.width + x)];
        return changed;
    }

    // Must stay declared before the display renderer, which is constructed from it: members are
    // built in this order and destroyed in reverse.
    pr::Renderer renderer{pr::RendererOptions{pr::TargetKind::Headless, 1100, 724}};
    pr::DisplayRenderer display{renderer};
};

TEST_F(BarrelScreenshotTest, DrumsAtRestInMotionAndWithWinLines) {
    Answer answer;
    answer.lines({5, 5, 5, 5, 5}, {2, 10, 3, 4, 6}, {0, 7, 8, 1, 9});
    answer.wins = {Json{{"line", 3}, {"slot", 5}, {"slot_count", 5}}, Json{{"line", 5}, {"slot", 2}, {"slot_count", 3}}};
    // The stored window is the one the answer will bring, so the result faces carry the same
    // symbols before and after the spin.
    MainServerVars::vadar(answer.vadar());
    screen->barrel()->updateVadar();
    frames(1);
    const auto rest = shot("drums_rest");

    screen->startRotation(1);
    answerSpin(lastSpin(), answer);
    // Drums start 200 ms apart, the last after 800 ms at most, so all five are turning by now. The
    // first look at the answer comes at 2000 ms, so none is braking yet.
    ms(1000);
    const auto moving = shot("drums_moving");
    // The window holds 392 * 535 = 209720 pixels, so this asks for about one in twenty to change.
    EXPECT_GT(changedInDrums(rest, moving), 10000);

    // Short steps end the wait within 10 ms of the state change, which keeps the frame count below
    // in time with the blinking.
    for (int t = 0; t < 20000 && model()->gameState() == "barrel_move"; t += 10) ms(10);
    // Both line pictures blink together once the two lines' icon steps are over.
    frames(2 * 44 + 12);
    ASSERT_EQ(screen->barrel()->winLines()->lines().size(), 2u);
    const auto lines = shot("drums_win_lines");
    EXPECT_GT(changedInDrums(rest, lines), 1000);
    // The line pictures were drawn for the face centres at this rest angle.
    for (const auto& line : screen->barrel()->barrelVadar()->lines()) EXPECT_EQ(line->view()->stafPosition(), 56);
}

}  // namespace
}  // namespace zelvo::test
