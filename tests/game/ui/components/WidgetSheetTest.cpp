// One picture of the small widgets as they draw, headless: a running countdown with a pre-text,
// the spinner, the hourglass in mid-turn, drawn panels of the three corner types with and
// without a border, a vertical line, red badges with 0 and 12, and the frames of the three
// built-in sheets. ZELVO_WIDGET_SHEET=widgets.png writes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/core/assets/AssetsFixture.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "ui/components/draw/VerticalLine.h"
#include "ui/components/labels/RedLabel.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "ui/components/timers/TimerComponent.h"
#include "utils/EmbdedGraphick/EmbdedMovie.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo {
namespace {

constexpr int WIDTH = 1000, HEIGHT = 560;
constexpr std::uint32_t BACKGROUND = 0x2a3038;

class WidgetSheet : public test::GeneratedArt {
protected:
    platform::display::Director director{*rt, WIDTH, HEIGHT, BACKGROUND};

    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> widget, double x, double y) {
        director.stage().addChild(widget);
        widget->x(x);
        widget->y(y);
        return widget;
    }
    void caption(const std::string& text, double x, double y) {
        auto field = place(std::make_shared<platform::canvas::GpuTextField>(420, 18, text, "Arial", 12, 0xe8e0d0), x, y);
        field->hAlign(platform::canvas::TextAlign::Left);
    }
    void frames(int n) {
        const std::int64_t target = rt->frameCount() + n;
        while (rt->frameCount() < target) rt->advance(1);
    }
    // Whether the stage shows anything but the background in the area.
    static int drawnIn(const platform::render::Pixels& shot, int x0, int y0, int w, int h) {
        int drawn = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) drawn += (shot.at(x, y) & 0xFFFFFF) != BACKGROUND;
        return drawn;
    }
};

TEST_F(WidgetSheet, EveryWidgetDraws) {
    platform::render::Renderer renderer(
        platform::render::RendererOptions{platform::render::TargetKind::Headless, WIDTH, HEIGHT});
    platform::render::DisplayRenderer display(renderer);

    caption("TimerComponent", 20, 20);
    auto countdown = place(std::make_shared<TimerComponent>(), 20, 45);
    countdown->preText("Time left: ");
    countdown->leftTime(3725);
    countdown->start();
    caption("ZelvoLoading", 280, 20);
    auto spinner = place(std::make_shared<ZelvoLoading>(), 340, 80);
    spinner->start();
    caption("SandWatchMovie", 440, 20);
    auto glass = place(std::make_shared<SandWatchMovie>(), 500, 80);
    auto small = place(std::make_shared<SandWatchMovie>(), 580, 80);
    small->currentWidth(18);
    small->currentHeight(28);
    caption("RedLabel 0 / 12", 660, 20);
    place(std::make_shared<RedLabel>(), 680, 60);
    place(std::make_shared<RedLabel>(), 740, 60)->counter(12);

    caption("RectangleDrawer: centre, top, bottom; with and without border", 20, 150);
    const int types[] = {RectangleDrawer::ROUND_TYPE_CENTER, RectangleDrawer::ROUND_TYPE_TOP,
                         RectangleDrawer::ROUND_TYPE_BOTTOM};
    for (int i = 0; i < 3; ++i) {
        for (int bordered = 0; bordered < 2; ++bordered) {
            auto panel = place(std::make_shared<RectangleDrawer>(), 20 + i * 260, 180 + bordered * 80);
            panel->round(8);
            panel->roundType(types[i]);
            if (bordered) {
                panel->lineThickness(2);
                panel->lineColor(0xEAAA8D);
            }
            panel->init(0xFDE4C8, 240, 60);
        }
    }
    caption("VerticalLine", 800, 150);
    place(std::make_shared<VerticalLine>(), 840, 180)->init(155, 0xF2D0AA);
    caption("RectangleDrawer 700 x 1", 20, 345);
    place(std::make_shared<RectangleDrawer>(), 20, 370)->init(0x925F38, 700, 1);

    // The frames of the three built-in sheets in a row each.
    const struct {
        const char* atlas;
        const char* prefix;
    } sheets[] = {{"sandwatch", "people_sandwatch_"}, {"silverCoins", "silver_coins_"},
                  {"reel", "zelvo_reel_icon_small_f01_"}};
    double y = 385;
    for (const auto& sheet : sheets) {
        caption(sheet.atlas, 20, y + 12);
        double x = 130;
        for (const auto& texture : EmbdedMovie::getTexture(sheet.atlas)->getTextures(sheet.prefix)) {
            auto image = place(std::make_shared<platform::display::Image>(texture), x, y);
            image->scaleX(0.8);
            image->scaleY(0.8);
            x += texture->width() * 0.8 + 2;
        }
        y += 56;
    }

    // Two seconds on: the countdown ticked twice, and the glass is half way through its turn.
    frames(48 + 14);
    EXPECT_TRUE(glass->turning());
    EXPECT_EQ(countdown->label()->text(), "Time left: 01:02:04");
    frames(34);
    EXPECT_EQ(countdown->label()->text(), "Time left: 01:02:03");
    // The glasses' turn restarted at the first frame of the second pass; bring them to mid-turn.
    while (!glass->turning()) frames(1);
    frames(14);

    const auto shot = display.captureStage(director.stage());
    ASSERT_EQ(shot.width, WIDTH);
    if (const char* out = std::getenv("ZELVO_WIDGET_SHEET")) platform::render::savePng(shot, out);

    EXPECT_GT(drawnIn(shot, 40, 45, 160, 30), 100) << "the countdown's text";
    EXPECT_GT(drawnIn(shot, 316, 56, 48, 48), 300) << "the spinner";
    EXPECT_GT(drawnIn(shot, 480, 60, 40, 40), 200) << "the hourglass";
    EXPECT_GT(drawnIn(shot, 680, 60, 40, 24), 500) << "a badge";
    EXPECT_EQ(drawnIn(shot, 841, 180, 20, 160), 0) << "right of the line";
    EXPECT_GT(drawnIn(shot, 840, 180, 1, 156), 150) << "the line";
    EXPECT_EQ(shot.at(100, 370) & 0xFFFFFF, 0x925F38u);
}

}  // namespace
}  // namespace zelvo
