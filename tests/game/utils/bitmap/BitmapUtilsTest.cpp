/*
 * Copies drawings and display objects into bitmaps and checks the results by size and by single
 * pixels, read as ARGB with alpha in the top byte. Canvas shapes are copied without a renderer,
 * while display objects need the one that `BitmapUtils` holds in a static pointer. The fixture
 * sets that pointer before each test and clears it afterwards. A copy that cannot be made comes
 * back as an empty optional, or as a null JSON value for a screenshot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/Base64.h"
#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Graphics.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "utils/bitmap/BitmapUtils.h"

using namespace zelvo;
namespace pc = platform::canvas;
namespace pd = platform::display;
namespace pr = platform::render;

TEST(BitmapUtils, NativeDrawingIsOnePixelLargerThanItsBounds) {
    pc::Shape shape;
    shape.graphics().beginFill(0xFF0000);
    shape.graphics().drawRect(10.5, 20, 30.4, 15);
    shape.graphics().endFill();
    shape.x(300);  // the drawing's own position is not applied
    pc::BitmapData bitmap = BitmapUtils::copyAsBitmapDataSprite(shape);
    // Each side is its whole part plus one: 30.4 gives 31 and 15 gives 16, where rounding up would
    // leave 15. The drawing is also moved to the bitmap's origin, since its rows start at 20 and
    // would otherwise miss these 16 rows.
    EXPECT_EQ(bitmap.width(), 31);
    EXPECT_EQ(bitmap.height(), 16);
    EXPECT_TRUE(bitmap.transparent());
    EXPECT_EQ(bitmap.getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(bitmap.getPixel32(30, 15) >> 24, 0u);  // the extra row and column stay clear
}

namespace {
class GpuPictures : public ::testing::Test {
protected:
    // `display` is built from `renderer`, so this order matters. TearDown runs before either is
    // destroyed, so the static pointer is cleared while its target still exists.
    pr::Renderer renderer{pr::RendererOptions{pr::TargetKind::Headless, 200, 150}};
    pr::DisplayRenderer display{renderer};
    void SetUp() override { BitmapUtils::renderer(&display); }
    void TearDown() override { BitmapUtils::renderer(nullptr); }
};
}  // namespace

TEST_F(GpuPictures, CopiesAnObjectInItsOwnSpaceAtFullAlpha) {
    auto sprite = std::make_shared<pd::Sprite>();
    auto red = sprite->addChild(std::make_shared<pd::Quad>(20, 10, 0xFF0000));
    red->x(-5);
    red->y(-5);
    auto green = sprite->addChild(std::make_shared<pd::Quad>(10, 10, 0x00FF00));
    green->x(15);
    green->y(-5);
    sprite->x(80);         // its own position, scale and alpha do not count
    sprite->scale(3);
    sprite->alpha(0.2);

    auto bitmap = BitmapUtils::copyAsBitmapData(sprite.get());
    ASSERT_TRUE(bitmap.has_value());
    // Red spans x from -5 to 15 and green from 15 to 25, which makes 30 by 10. Pixel (25, 5) is
    // therefore point (20, 0) in the sprite, inside green. Had the scale counted, the width would
    // be 90.
    EXPECT_EQ(bitmap->width(), 30);
    EXPECT_EQ(bitmap->height(), 10);
    EXPECT_EQ(bitmap->getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(bitmap->getPixel32(25, 5), 0xFF00FF00u);

    auto opaque = BitmapUtils::copyAsBitmapData(red.get(), false, 0x0000FF, true);
    ASSERT_TRUE(opaque.has_value());
    EXPECT_FALSE(opaque->transparent());
    EXPECT_EQ(opaque->getPixel32(10, 5), 0xFFFF0000u);
}

TEST_F(GpuPictures, NoObjectOrNoSizeGivesNone) {
    EXPECT_FALSE(BitmapUtils::copyAsBitmapData(nullptr).has_value());
    auto empty = std::make_shared<pd::Sprite>();
    EXPECT_FALSE(BitmapUtils::copyAsBitmapData(empty.get()).has_value());
    // Comparisons with NaN are false, so a size test such as `width <= 0` alone would let this one
    // through.
    auto nan = std::make_shared<pd::Quad>(std::numeric_limits<double>::quiet_NaN(), 10);
    EXPECT_FALSE(BitmapUtils::copyAsBitmapData(nan.get()).has_value());
    EXPECT_TRUE(BitmapUtils::export3DScreenshot(nullptr).is_null());
}

TEST_F(GpuPictures, ScreenshotIsABlurredPngInBase64) {
    auto screen = std::make_shared<pd::Sprite>();
    screen->addChild(std::make_shared<pd::Quad>(60, 40, 0xFFFFFF));
    auto shot = BitmapUtils::export3DScreenshot(screen.get());
    ASSERT_TRUE(shot.is_object());
    EXPECT_EQ(shot["width"], 60);
    EXPECT_EQ(shot["height"], 40);
    auto png = platform::core::Base64::decode(shot["data"].get<std::string>());
    ASSERT_TRUE(png.has_value());
    auto decoded = pc::BitmapData::decodePNG(*png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width(), 60);
    // Blurred: the middle stays white, the corner fades towards transparent.
    EXPECT_EQ(decoded->getPixel32(30, 20) >> 24, 0xFFu);
    // A corner borders empty space on two sides, so the blur leaves roughly a quarter of full
    // alpha there, about 0x40.
    EXPECT_LT(decoded->getPixel32(0, 0) >> 24, 0x80u);
}

// The quad has a real size, so only the absent renderer can explain the empty result.
TEST(BitmapUtilsWithoutRenderer, GivesNone) {
    auto quad = std::make_shared<pd::Quad>(10, 10);
    EXPECT_FALSE(BitmapUtils::copyAsBitmapData(quad.get()).has_value());
}
