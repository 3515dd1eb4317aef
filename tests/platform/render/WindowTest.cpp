#include <gtest/gtest.h>

#include "platform/render/Renderer.h"

using namespace platform::render;

// Runs under Xvfb (its own CTest test): a real window on the X server, read back from the renderer.
TEST(WindowTarget, OpensARealWindowAndCapturesIt) {
    Renderer renderer(RendererOptions{TargetKind::Window, 800, 600, "Zelvo test"});
    EXPECT_STRNE(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_EQ(renderer.driverName(), "opengl");
    int w = 0, h = 0;
    renderer.outputSize(w, h);
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    const StageFit fit = fitStage(1100, 724, w, h);
    renderer.clear(0xFF000000);
    renderer.fillRect(fit.viewport, 0xFF336699);
    Pixels px = renderer.readPixels();
    renderer.present();
    EXPECT_EQ(px.at(400, 300) & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(px.at(400, 5) & 0xFFFFFF, 0u);    // band above
    EXPECT_EQ(px.at(400, 594) & 0xFFFFFF, 0u);  // band below
}
