#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/canvas/Filters.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"

// GPU text fields on a headless 1100 x 724 stage, drawn by the renderer: the screen's texts as a
// player sees them. Set ZELVO_STAGE_TEXT to a file name to keep the screenshot.

using namespace platform;
using canvas::Fonts;
using canvas::GpuTextField;
using canvas::TextAlign;
using canvas::VerticalAlign;

namespace {

int channel(std::uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

std::shared_ptr<GpuTextField> text(display::DisplayObjectContainer& parent, double x, double y, double w, double h,
                                   const std::string& s, const char* font, double size, std::uint32_t color,
                                   bool bold = false) {
    auto tf = parent.addChild(std::make_shared<GpuTextField>(w, h, s, font, size, color, bold));
    tf->x(x);
    tf->y(y);
    tf->touchable(false);
    return tf;
}

}  // namespace

TEST(StageText, TextFieldsDrawOnTheStageWithoutDarkFringes) {
    render::Renderer renderer(render::RendererOptions{render::TargetKind::Headless, 1100, 724});
    render::DisplayRenderer painter(renderer);
    auto stage = std::make_shared<display::Stage>(1100, 724, 0x2B1B17);

    auto title = text(*stage, 0, 10, 1100, 60, "Zelvo texts on the stage", Fonts::TITLE, 44, 0xFFCA26);
    title->filter(std::make_shared<display::DropShadowFilter>(3, 0.785, 0x000000, 0.5, 0));

    // The server error window: its message centred in a 317 x 342 window, 65 below its top.
    auto window = stage->addChild(std::make_shared<display::Quad>(317, 342, 0x7A3E8E));
    window->x(40);
    window->y(90);
    auto message = text(*stage, 40 + 317 / 2 - 120, 90 + 65, 240, 150, "Oops!<br>Something<br>went wrong.", Fonts::TITLE,
                        35, 0xFFFFFF);
    message->vAlign(VerticalAlign::Top);
    message->isHtmlText(true);
    auto tryAgain = text(*stage, 40 + 317 / 2 - 100, 90 + 240, 200, 50, "Try again", Fonts::TITLE, 28, 0x33120B);
    tryAgain->nativeFilters({std::make_shared<canvas::DropShadowFilter>(2, 0.7, 0xFFFFFF, 0.5, 0, 0)});

    // The spin button's three texts, shrinking to fit, with the display framework's shadow.
    auto spinBack = stage->addChild(std::make_shared<display::Quad>(180, 124, 0x1F5FBF));
    spinBack->x(400);
    spinBack->y(90);
    auto count = text(*stage, 455, 100, 120, 60, "12", Fonts::TITLE, 50, 0xFFFFFF);
    count->vAlign(VerticalAlign::Bottom);
    auto spins = text(*stage, 455, 150, 120, 50, "SPINS", Fonts::TITLE, 30, 0xFFFFFF);
    spins->vAlign(VerticalAlign::Top);
    for (auto& t : {count, spins}) {
        t->autoScale(true);
        t->filter(std::make_shared<display::DropShadowFilter>(3, 0.785, 0x000000, 0.5, 0));
    }

    // Footer displays, a link, a label that auto-scale shrinks, and an escaped player name.
    text(*stage, 620, 100, 80, 30, "BET", Fonts::ARIAL, 16, 0x999999)->hAlign(TextAlign::Left);
    text(*stage, 660, 100, 80, 30, "1,000", Fonts::ARIAL, 16, 0xFFFFFF, true)->hAlign(TextAlign::Left);
    text(*stage, 620, 130, 80, 30, "WIN", Fonts::ARIAL, 16, 0xDE9671)->hAlign(TextAlign::Left);
    text(*stage, 660, 130, 80, 30, "250", Fonts::ARIAL, 16, 0xDE9671, true)->hAlign(TextAlign::Left);
    auto link = text(*stage, 800, 100, 200, 30, "Play as guest", Fonts::ARIAL, 19, 0xC7812C);
    link->underline(true);
    auto frame = stage->addChild(std::make_shared<display::Quad>(200, 40, 0x4A3A32));
    frame->x(400);
    frame->y(240);
    auto squeezed = text(*stage, 400, 240, 200, 40, "Activates blue Yin Yang and then some more", Fonts::ARIAL, 20,
                         0xE6A582);
    squeezed->autoScale(true);
    auto name = text(*stage, 620, 240, 400, 40, "<b>Chat:</b> " + canvas::escapeHtml("<b>Bob</b> & <i>Ann</i>"),
                     Fonts::ARIAL, 18, 0xFFFFFF);
    name->isHtmlText(true);
    name->hAlign(TextAlign::Left);
    auto rules = text(*stage, 400, 300, 620, 120,
                      "Rules: <font color='#ffd98c'><b>3 rounds</b></font> of <i>five</i> minutes; the "
                      "<u>best</u> score wins the jackpot and a long line wraps inside its box.",
                      Fonts::ARIAL, 15, 0xFFFFFF);
    rules->isHtmlText(true);
    rules->hAlign(TextAlign::Left);
    rules->vAlign(VerticalAlign::Top);

    // A drawn panel rasterised into one picture, as the kit's drawn widgets are.
    canvas::Shape panel;
    panel.graphics().beginFill(0xEAAA8D);
    panel.graphics().drawRoundRectComplex(0, 0, 240, 60, 5, 5, 0, 0);
    panel.graphics().beginFill(0xFDE4C8);
    panel.graphics().drawRoundRectComplex(1, 1, 238, 58, 4, 4, 0, 0);
    auto panelImage = stage->addChild(std::make_shared<display::Image>(canvas::textureOf(panel)));
    panelImage->x(40);
    panelImage->y(460);
    auto onPanel = text(*stage, 40, 460, 240, 60, "A drawn panel", Fonts::ARIAL, 16, 0x7B3521, true);

    render::Pixels shot = painter.captureStage(*stage);
    if (const char* out = std::getenv("ZELVO_STAGE_TEXT")) render::savePng(shot, out);
    ASSERT_EQ(shot.width, 1100);
    ASSERT_EQ(shot.height, 724);

    // White text over the purple window blends between the two and never goes darker than
    // either: straight alpha through the texture would leave dark fringes round every glyph.
    int white = 0, left = 1100, right = -1;
    for (int y = 155; y < 305; ++y)
        for (int x = 40; x < 357; ++x) {
            std::uint32_t p = shot.at(x, y);
            for (int shift : {16, 8, 0}) ASSERT_GE(channel(p, shift), channel(0x7A3E8E, shift) - 2) << x << "," << y;
            if ((p & 0xFFFFFF) == 0xFFFFFF) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(white, 500);
    EXPECT_NEAR((left + right + 1) / 2.0, 40 + 317 / 2.0, 3);  // centred in the window
    // The message's three lines start 65 below the window's top, after the field's gutter.
    int firstRow = -1;
    for (int y = 150; y < 200 && firstRow < 0; ++y)
        for (int x = 80; x < 320 && firstRow < 0; ++x)
            if (channel(shot.at(x, y), 16) > 200 && channel(shot.at(x, y), 8) > 200) firstRow = y;
    EXPECT_GE(firstRow, 90 + 65);
    EXPECT_LE(firstRow, 90 + 65 + 12);

    // The drawn panel: rounded top corners, square bottom corners, on the stage's pixels.
    EXPECT_EQ(shot.at(40, 460) & 0xFFFFFF, 0x2B1B17u);
    EXPECT_EQ(shot.at(40, 519) & 0xFFFFFF, 0xEAAA8Du);
    EXPECT_EQ(shot.at(279, 519) & 0xFFFFFF, 0xEAAA8Du);
    (void)onPanel;
}
