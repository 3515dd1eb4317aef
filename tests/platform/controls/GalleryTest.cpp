#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "ControlGallery.h"
#include "platform/render/DisplayRenderer.h"

// The gallery drawn headless by the renderer. Set ZELVO_CONTROL_GALLERY to a file name to keep
// the screenshot.

using namespace platform;

namespace {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a stage rectangle of the (unscaled) screenshot.
Rgb mean(const render::Pixels& p, const controls::Rectangle& area) {
    Rgb sum;
    int n = 0;
    for (int y = int(area.y); y < int(area.bottom()); ++y)
        for (int x = int(area.x); x < int(area.right()); ++x) {
            const std::uint32_t c = p.at(x, y);
            sum.r += (c >> 16) & 0xFF;
            sum.g += (c >> 8) & 0xFF;
            sum.b += c & 0xFF;
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

double distance(const Rgb& a, const Rgb& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// A rectangle of an object's box in stage coordinates, inset by `inset`.
controls::Rectangle boxOf(const display::DisplayObject& o, double inset = 0) {
    controls::Rectangle b = o.getBounds(nullptr);
    return {b.x + inset, b.y + inset, b.width - 2 * inset, b.height - 2 * inset};
}

}  // namespace

TEST(ControlGallery, ShowsEveryControlAndStateLegibly) {
    render::Renderer renderer(render::RendererOptions{render::TargetKind::Headless, 1100, 724});
    render::DisplayRenderer painter(renderer);
    auto stage = std::make_shared<display::Stage>(1100, 724);
    ControlGallery g(*stage);

    EXPECT_EQ(g.up->currentState(), controls::ButtonState::Up);
    EXPECT_EQ(g.hover->currentState(), controls::ButtonState::Hover);
    EXPECT_EQ(g.down->currentState(), controls::ButtonState::Down);
    EXPECT_EQ(g.disabled->currentState(), controls::ButtonState::Disabled);
    EXPECT_TRUE(g.focused->hasFocus());

    render::Pixels shot = painter.captureStage(*stage);
    if (const char* out = std::getenv("ZELVO_CONTROL_GALLERY")) render::savePng(shot, out);
    ASSERT_EQ(shot.width, 1100);
    ASSERT_EQ(shot.height, 724);

    // The four button states look different from one another (their faces, label included).
    const Rgb up = mean(shot, boxOf(*g.up, 4)), hover = mean(shot, boxOf(*g.hover, 4)),
              down = mean(shot, boxOf(*g.down, 4)), disabled = mean(shot, boxOf(*g.disabled, 4));
    for (auto [a, b, what] : {std::tuple{up, hover, "up/hover"}, std::tuple{up, down, "up/down"},
                              std::tuple{hover, down, "hover/down"}, std::tuple{up, disabled, "up/disabled"},
                              std::tuple{down, disabled, "down/disabled"}, std::tuple{hover, disabled, "hover/disabled"}})
        EXPECT_GT(distance(a, b), 20) << what;
    EXPECT_GT(up.b, up.r + 60);             // blue
    EXPECT_GT(hover.r + hover.g, up.r + up.g);  // lighter
    EXPECT_LT(down.r + down.g + down.b, up.r + up.g + up.b);  // darker
    EXPECT_LT(std::abs(disabled.r - disabled.b), 10);  // grey

    // Every button shows its label: light text over its face (the disabled one grey text).
    for (const auto* b : {&g.up, &g.hover, &g.down}) {
        const controls::Rectangle label = boxOf(*(*b)->labelRenderer(), 2);
        const Rgb face = mean(shot, {(*b)->getBounds(nullptr).x + 4, label.y, 10, label.height});
        EXPECT_GT(distance(mean(shot, label), face), 15) << (*b)->label();
    }

    // Inputs: the focused border is blue, the others grey; the disabled face is grey, not white;
    // the selection is highlighted; prompt and text both show.
    auto leftBorder = [&](const controls::TextInput& i) {
        const controls::Rectangle b = boxOf(i);
        return mean(shot, {b.x, b.y + 10, 1, b.height - 20});
    };
    const Rgb focusedBorder = leftBorder(*g.focused), plainBorder = leftBorder(*g.filled);
    EXPECT_GT(focusedBorder.b, focusedBorder.r + 60);
    EXPECT_LT(std::abs(plainBorder.r - plainBorder.b), 10);
    const Rgb disabledFace = mean(shot, boxOf(*g.disabledInput, 3));
    const Rgb filledFace = mean(shot, boxOf(*g.filled, 3));
    EXPECT_LT(disabledFace.r, 245);
    const controls::Rectangle textArea = boxOf(*g.filled, 8);
    EXPECT_LT(mean(shot, textArea).r, 250);  // text drawn
    EXPECT_LT(mean(shot, boxOf(*g.prompt, 8)).r, 250);  // prompt drawn
    EXPECT_GT(distance(filledFace, disabledFace), 5);
    const controls::Rectangle caretAfterHello = [&] {
        g.focused->selectRange(6, 6);
        return g.focused->caretBounds();
    }();
    g.focused->selectRange(6, 11);
    const controls::Rectangle focusedBox = boxOf(*g.focused);
    const Rgb selection = mean(shot, {focusedBox.x + caretAfterHello.x + 2, focusedBox.y + caretAfterHello.y + 2, 20,
                                      caretAfterHello.height - 4});
    EXPECT_GT(selection.b, selection.r + 30) << "the selected word is highlighted";

    // The scroll container's bar shows its thumb apart from the track; the list shows row 11 on top.
    auto bar = g.scroller->verticalScrollBar();
    ASSERT_TRUE(bar && bar->visible());
    EXPECT_GT(distance(mean(shot, boxOf(*bar->thumb(), 2)), mean(shot, boxOf(*bar->maximumTrack(), 2))), 40);
    EXPECT_EQ(g.list->rendererAt(10)->y() - g.list->verticalScrollPosition(), 0);
    EXPECT_LT(mean(shot, boxOf(*g.list->rendererAt(10), 6)).r, 250);

    // The held finger lets go: the down button triggers, as a tap would.
    int triggered = 0;
    g.down->addEventListener(controls::Button::TRIGGERED, [&] { ++triggered; });
    stage->pointerUp(480, 94, 7, false);
    EXPECT_EQ(triggered, 1);
}
