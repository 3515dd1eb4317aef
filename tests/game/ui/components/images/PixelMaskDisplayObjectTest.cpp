// The pixel mask drawn headless: content shown only under the mask's pixels (or only outside
// them), by the mask's alpha, with premultiplied colours kept, at the resolution of the target;
// drawn again only when the content or the mask changes, and made anew on a new GPU context.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "game/support/PixelColours.h"
#include "platform/display/GpuContext.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "ui/components/images/PixelMaskDisplayObject.h"

namespace zelvo {
namespace {

namespace pd = platform::display;
namespace pr = platform::render;

using test::rgbNear;

std::shared_ptr<pd::Quad> quad(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto q = std::make_shared<pd::Quad>(w, h, rgb);
    q->x(x);
    q->y(y);
    q->alpha(alpha);
    return q;
}

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;
// Red at half alpha over blue, premultiplied all the way (straight alpha would give 0x40 red).
constexpr std::uint32_t kHalfRed = 0x80007F;

// A 100 x 60 stage, blue, drawn at `scale` output pixels per point. The container stands at
// (10, 10) and holds a red square of 40; the mask, in its coordinates, is opaque over
// (10..30, 10..30), half transparent over (0..10, 30..40), and opaque over (50..60, 0..10),
// where the container has no content.
class PixelMaskTest : public ::testing::TestWithParam<int> {
protected:
    PixelMaskTest()
        : renderer(pr::RendererOptions{pr::TargetKind::Headless, 100 * GetParam(), 60 * GetParam()}),
          display(renderer),
          stage(std::make_shared<pd::Stage>(100, 60, 0x000000)) {
        display.serveRenderTextures();
        stage->addChild(quad(0, 0, 100, 60, kBlue));
        masked = stage->addChild(std::make_shared<PixelMaskDisplayObject>());
        masked->x(10);
        masked->y(10);
        content = masked->addChild(quad(0, 0, 40, 40, kRed));
        auto shape = std::make_shared<pd::Sprite>();
        shape->addChild(quad(10, 10, 20, 20, 0xFFFFFF));
        shape->addChild(quad(0, 30, 10, 10, 0x00FF00, 0.5));
        shape->addChild(quad(50, 0, 10, 10, 0xFFFFFF));
        mask = shape;
    }

    // The colour at a stage point.
    std::uint32_t at(double x, double y) const {
        return shot.at(static_cast<int>(x * GetParam()), static_cast<int>(y * GetParam()));
    }
    void draw() { shot = display.captureStage(*stage); }

    pr::Renderer renderer;
    pr::DisplayRenderer display;
    std::shared_ptr<pd::Stage> stage;
    std::shared_ptr<PixelMaskDisplayObject> masked;
    std::shared_ptr<pd::Quad> content;
    std::shared_ptr<pd::DisplayObject> mask;
    pr::Pixels shot;
};

TEST_P(PixelMaskTest, TheContentShowsOnlyUnderTheMaskOrOnlyOutsideItInverted) {
    struct Case {
        bool inverted;
        std::uint32_t underMask, outsideMask, underHalfMask;
    } cases[] = {{false, kRed, kBlue, kHalfRed}, {true, kBlue, kRed, kHalfRed}};
    masked->pixelMask(mask);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inverted ? "inverted" : "masked");
        masked->inverted(c.inverted);
        draw();
        EXPECT_TRUE(rgbNear(at(25, 25), c.underMask));
        EXPECT_TRUE(rgbNear(at(15, 15), c.outsideMask));
        EXPECT_TRUE(rgbNear(at(15, 45), c.underHalfMask));
        // The mask's edges fall on whole pixels: the first and last pixels under it are whole.
        EXPECT_TRUE(rgbNear(at(20, 20), c.underMask));
        EXPECT_TRUE(rgbNear(at(39.9, 39.9), c.underMask));
        EXPECT_TRUE(rgbNear(at(19.9, 25), c.outsideMask));
        // The mask itself is never drawn, nor anything beyond the content.
        EXPECT_TRUE(rgbNear(at(65, 15), kBlue));
        EXPECT_TRUE(rgbNear(at(55, 30), kBlue));
        // The picture covers the content at the target's resolution.
        EXPECT_EQ(masked->renderTexture()->pixelWidth(), 40 * GetParam());
    }
}

TEST_P(PixelMaskTest, WithoutAMaskTheContentDrawsAsInAnyContainerAndWithOneTheClipStillHolds) {
    draw();
    EXPECT_TRUE(rgbNear(at(15, 15), kRed));
    EXPECT_TRUE(rgbNear(at(45, 45), kRed));
    EXPECT_FALSE(masked->renderTexture());
    masked->pixelMask(mask);
    masked->clipRect(pd::Rectangle{0, 0, 15, 40});
    draw();
    EXPECT_TRUE(rgbNear(at(22, 25), kRed));
    EXPECT_TRUE(rgbNear(at(27, 25), kBlue));
    masked->clipRect(std::nullopt);
    masked->pixelMask(nullptr);
    draw();
    EXPECT_TRUE(rgbNear(at(15, 15), kRed));
    EXPECT_FALSE(masked->renderTexture());
}

TEST_P(PixelMaskTest, ThePictureIsDrawnAgainOnlyWhenTheContentOrTheMaskChanges) {
    masked->pixelMask(mask);
    draw();
    const int drawn = masked->renderTexture()->drawCount();
    // An unchanged frame is the same frame: the picture is left as it is.
    display.sameAsLastFrame(*stage);
    EXPECT_TRUE(display.sameAsLastFrame(*stage));
    EXPECT_EQ(masked->renderTexture()->drawCount(), drawn);

    content->x(15);  // the red square now covers 15..55 of the container
    EXPECT_FALSE(display.sameAsLastFrame(*stage));
    draw();
    EXPECT_TRUE(rgbNear(at(22, 25), kBlue));
    EXPECT_TRUE(rgbNear(at(35, 25), kRed));

    mask->x(-10);  // its opaque square now over 0..20
    draw();
    EXPECT_TRUE(rgbNear(at(27, 25), kRed));
    EXPECT_TRUE(rgbNear(at(35, 25), kBlue));
}

TEST_P(PixelMaskTest, ANewGpuContextMakesThePictureAnew) {
    masked->pixelMask(mask);
    draw();
    const auto before = masked->renderTexture();
    pd::GpuContext::recreated();
    draw();
    EXPECT_NE(masked->renderTexture(), before);
    EXPECT_TRUE(rgbNear(at(25, 25), kRed));
    EXPECT_TRUE(rgbNear(at(15, 15), kBlue));
}

INSTANTIATE_TEST_SUITE_P(Scales, PixelMaskTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace zelvo
