#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"

using namespace platform;
using namespace platform::render;

// Runs under Xvfb (its own CTest test): a real window on the X server, whose frame is read back
// from the renderer, never grabbed from the X server.
TEST(WindowTarget, OpensARealWindowAndCapturesTheFittedStage) {
    Renderer renderer(RendererOptions{TargetKind::Window, 800, 700, "Zelvo test"});
    EXPECT_STRNE(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_EQ(renderer.driverName(), "opengl");
    int w = 0, h = 0;
    renderer.outputSize(w, h);
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 700);

    // The 1100 x 724 stage at scale 800/1100, centred with bands above and below.
    DisplayRenderer display(renderer);
    display::Stage stage(1100, 724, 0x336699);
    auto corner = stage.addChild(std::make_shared<display::Quad>(110, 100, 0xFFFFFF));
    const StageFit fit = display.stageFit(stage);
    EXPECT_EQ(fit.viewport.y, (700 - 527) / 2);
    EXPECT_EQ(fit.viewport.h, 527);
    Pixels px = display.captureStage(stage);
    renderer.present();
    const int top = fit.viewport.y;
    EXPECT_EQ(px.at(400, top - 1), 0xFF000000u);              // band above
    EXPECT_EQ(px.at(400, top + fit.viewport.h), 0xFF000000u);  // band below
    EXPECT_EQ(px.at(400, top + 200), 0xFF336699u);             // the stage
    EXPECT_EQ(px.at(40, top + 30), 0xFFFFFFFFu);               // the quad, scaled: 80 x 73 px
    EXPECT_EQ(px.at(82, top + 30), 0xFF336699u);
    EXPECT_EQ(px.at(40, top + 75), 0xFF336699u);
}
