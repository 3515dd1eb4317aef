/*
 * Draws small scenes into an off-screen 64 x 48 target and compares single pixels read back with
 * colours worked out by hand. Quads go to the batcher with a BatchState giving texture, blend mode
 * and clip, and their colours are premultiplied by alpha. The tests at the end need no renderer:
 * they check the arithmetic that fits a stage into an output, and the way of a picture through a
 * PNG file and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/Renderer.h"

using namespace platform::render;

namespace {

// The casts are needed because brace initialisation refuses to narrow an int to Uint8.
SDL_Color rgba(int r, int g, int b, int a) {
    return SDL_Color{static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
}

// A quad over the pixel rectangle (x, y, w, h) with the whole texture and one vertex colour.
QuadVertices rectQuad(float x, float y, float w, float h, SDL_Color c) {
    return QuadVertices{{{{x, y}, c, {0, 0}}, {{x + w, y}, c, {1, 0}}, {{x, y + h}, c, {0, 1}}, {{x + w, y + h}, c, {1, 1}}}};
}

// Pixels are packed as 0xAARRGGBB, so shift 16 gives red, 8 green, 0 blue and 24 alpha.
int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Alpha is not compared. The default tolerance of 1 allows for rounding in the blending, and a
// failure prints the whole pixel in hex.
void expectColor(std::uint32_t p, int r, int g, int b, int tolerance = 1) {
    EXPECT_NEAR(channel(p, 16), r, tolerance) << std::hex << p;
    EXPECT_NEAR(channel(p, 8), g, tolerance) << std::hex << p;
    EXPECT_NEAR(channel(p, 0), b, tolerance) << std::hex << p;
}

class RendererTest : public ::testing::Test {
protected:
    RendererTest() : renderer(RendererOptions{TargetKind::Headless, 64, 48}) {}
    Renderer renderer;
};

}  // namespace

TEST_F(RendererTest, HeadlessTargetIsOpenGlOnLlvmpipe) {
    EXPECT_TRUE(renderer.driverName() == "opengl" || renderer.driverName() == "opengles2") << renderer.driverName();
    // llvmpipe is Mesa's software rasteriser, so the pixels compared below do not depend on a
    // graphics card.
    EXPECT_NE(renderer.glRenderer().find("llvmpipe"), std::string::npos) << renderer.glRenderer();
    int w = 0, h = 0;
    renderer.outputSize(w, h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
}

TEST_F(RendererTest, HalfTransparentRedThroughARenderTargetIsNotDarkened) {
    auto target = renderer.createTexture(16, 16, GpuTexture::Access::Target);
    renderer.pushTarget(*target);
    // Starts the target fully transparent, so that it holds just the premultiplied red (128, 0, 0,
    // 128) after the draw.
    renderer.clear(0);
    renderer.batcher().add(BatchState{}, rectQuad(0, 0, 16, 16, rgba(128, 0, 0, 128)));
    renderer.popTarget();

    renderer.clear(0xFF0000FF);
    BatchState drawTarget;
    drawTarget.texture = target->sdl();
    renderer.batcher().add(drawTarget, rectQuad(0, 0, 16, 16, rgba(255, 255, 255, 255)));
    Pixels px = renderer.readPixels();
    // Red is 128 + 0, and blue is 255 * (1 - 128/255) = 127. Were the target's red multiplied by
    // its alpha a second time, it would come out near 64.
    expectColor(px.at(8, 8), 0x80, 0, 0x7F);
    expectColor(px.at(40, 8), 0, 0, 0xFF);
}

TEST_F(RendererTest, StraightPixelsArePremultipliedOnUpload) {
    auto texture = renderer.createTexture(1, 1);
    const std::uint32_t straightRed = 0x80FF0000;
    // Straight red 0xFF with alpha 0x80 becomes 255 * 128/255 = 0x80 on upload, so the blend over
    // blue gives the same pixel as the render target test.
    texture->uploadStraight(&straightRed);
    renderer.clear(0xFF0000FF);
    BatchState state;
    state.texture = texture->sdl();
    renderer.batcher().add(state, rectQuad(0, 0, 8, 8, rgba(255, 255, 255, 255)));
    expectColor(renderer.readPixels().at(4, 4), 0x80, 0, 0x7F);
}

TEST_F(RendererTest, BlendModesOnPremultipliedColours) {
    struct Case {
        BlendMode mode;
        SDL_Color src;  // premultiplied
        int r, g, b;    // over the background 0x804020
    };
    // With s for the source, d for the background and a for the source's alpha, all from 0 to 1:
    // Normal is s + d(1 - a), Add is s + d, Multiply here is s * d, Screen is s + d - s * d, None
    // is s and Erase is d(1 - a). For Screen, red is 128 + 128 - 64 = 0xC0.
    const std::vector<Case> cases = {
        {BlendMode::Normal, rgba(0, 0, 128, 128), 0x40, 0x20, 0x10 + 0x80},
        {BlendMode::Add, rgba(0x40, 0x40, 0x40, 0x40), 0xC0, 0x80, 0x60},
        {BlendMode::Multiply, rgba(0x80, 0xFF, 0, 0xFF), 0x40, 0x40, 0},
        {BlendMode::Screen, rgba(0x80, 0x80, 0x80, 0xFF), 0xC0, 0xA0, 0x90},
        {BlendMode::None, rgba(0x40, 0, 0, 0x40), 0x40, 0, 0},
        {BlendMode::Erase, rgba(0x40, 0x40, 0x40, 0x80), 0x40, 0x20, 0x10},
        // The target's colour where the source covers it, times the source's alpha.
        {BlendMode::Silhouette, rgba(0xFF, 0, 0, 0x80), 0x40, 0x20, 0x10},
    };
    for (const Case& c : cases) {
        // Clearing again gives each mode the same background instead of the previous mode's
        // result.
        renderer.clear(0xFF804020);
        BatchState state;
        state.blend = c.mode;
        renderer.batcher().add(state, rectQuad(0, 0, 8, 8, c.src));
        SCOPED_TRACE(static_cast<int>(c.mode));
        expectColor(renderer.readPixels().at(4, 4), c.r, c.g, c.b);
    }
}

TEST_F(RendererTest, ClipRectangleKeepsDrawingInside) {
    renderer.clear(0xFF000000);
    BatchState state;
    // Covers x from 10 to 29 and y from 5 to 14, as the far edges 30 and 15 lie outside. The
    // checks take pixels on both sides of the borders with tolerance 0.
    state.clip = SDL_Rect{10, 5, 20, 10};
    renderer.batcher().add(state, rectQuad(0, 0, 64, 48, rgba(255, 255, 255, 255)));
    Pixels px = renderer.readPixels();
    expectColor(px.at(10, 5), 255, 255, 255, 0);
    expectColor(px.at(29, 14), 255, 255, 255, 0);
    expectColor(px.at(9, 5), 0, 0, 0, 0);
    expectColor(px.at(30, 14), 0, 0, 0, 0);
    expectColor(px.at(10, 15), 0, 0, 0, 0);
    expectColor(px.at(10, 4), 0, 0, 0, 0);
}

TEST_F(RendererTest, ConsecutiveQuadsOfOneStateShareADrawCall) {
    auto a = renderer.createTexture(2, 2);
    auto b = renderer.createTexture(2, 2);
    BatchState sa, sb, clipped, added;
    sa.texture = a->sdl();
    sb.texture = b->sdl();
    clipped = sa;
    clipped.clip = SDL_Rect{0, 0, 4, 4};
    added = sa;
    added.blend = BlendMode::Add;
    QuadBatcher& batcher = renderer.batcher();
    batcher.resetCounters();
    const auto q = rectQuad(0, 0, 2, 2, rgba(255, 255, 255, 255));
    // Returning to an earlier state starts a new draw call: merging it with the first group would
    // change the order in which the quads are painted.
    for (const BatchState* s : {&sa, &sa, &sa, &sb, &sb, &sa, &clipped, &clipped, &added, &sa}) batcher.add(*s, q);
    // Sends the last group, which no change of state has pushed out, before the counters are read.
    batcher.flush();
    EXPECT_EQ(batcher.quads(), 10u);
    EXPECT_EQ(batcher.drawCalls(), 6u);  // a a a | b b | a | a+clip a+clip | a+add | a
}

TEST(RendererOutput, StageFitKeepsProportionsAndCentres) {
    StageFit same = fitStage(1100, 724, 1100, 724);
    EXPECT_DOUBLE_EQ(same.scale, 1);
    EXPECT_EQ(same.viewport.x, 0);
    EXPECT_EQ(same.viewport.w, 1100);

    // The smaller of the two ratios sets the scale: min(2000/1100, 724/724) = 1, which leaves
    // (2000 - 1100) / 2 = 450 on the left.
    StageFit wide = fitStage(1100, 724, 2000, 724);  // bands left and right
    EXPECT_DOUBLE_EQ(wide.scale, 1);
    EXPECT_EQ(wide.viewport.x, 450);
    EXPECT_EQ(wide.viewport.y, 0);

    StageFit tall = fitStage(1100, 724, 550, 1000);  // bands above and below
    EXPECT_DOUBLE_EQ(tall.scale, 0.5);
    EXPECT_EQ(tall.viewport.w, 550);
    EXPECT_EQ(tall.viewport.h, 362);
    EXPECT_EQ(tall.viewport.y, 319);
    // Undoes the fit: the viewport's origin is taken off, then the rest divided by the scale, so
    // 275 / 0.5 = 550 and 181 / 0.5 = 362.
    SDL_FPoint p = tall.toStage(275, 319 + 181);
    EXPECT_FLOAT_EQ(p.x, 550);
    EXPECT_FLOAT_EQ(p.y, 362);
}

TEST(RendererOutput, PngKeepsThePicture) {
    Pixels px;
    px.width = 3;
    px.height = 2;
    px.argb = {0xFF102030, 0x80400000, 0x00000000, 0xFFFFFFFF, 0xFF000000, 0xFF00FF00};
    std::vector<std::uint8_t> png = encodePng(px);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const std::string path = ::testing::TempDir() + "render_png_test.png";
    savePng(px, path);
    Pixels back = loadImage(path);
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.argb[0], 0xFF102030u);
    // A fully transparent pixel shows no colour, so just its alpha is compared.
    EXPECT_EQ(back.argb[2] >> 24, 0u);
    EXPECT_EQ(back.argb[5], 0xFF00FF00u);
    // PNG stores colour not multiplied by alpha, so this half-transparent pixel is converted both
    // ways and may be off by one.
    expectColor(back.argb[1], 0x40, 0, 0, 1);
    EXPECT_EQ(back.argb[1] >> 24, 0x80u);
    // Given up to the encoder, opaque pixels (a stage's picture) and others come back the same.
    Pixels opaque;
    opaque.width = 2;
    opaque.height = 2;
    opaque.argb = {0xFF102030, 0xFFFF0000, 0xFF0000FF, 0xFF00FF00};
    for (const Pixels& given : {opaque, px}) {
        // The temporary copy can be given up to savePng(), while the named picture below must stay
        // intact. Both write to the same path, so the first file is loaded before the second
        // replaces it.
        savePng(Pixels(given), path);
        const Pixels moved = loadImage(path);
        savePng(given, path);
        EXPECT_EQ(moved.argb, loadImage(path).argb);
    }
    savePng(Pixels(opaque), path);
    EXPECT_EQ(loadImage(path).argb, opaque.argb);
}
