#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Filters.h"

using namespace platform::canvas;

namespace {
int alphaAt(const BitmapData& b, int x, int y) { return int(b.getPixel32(x, y) >> 24); }
std::uint32_t rgbAt(const BitmapData& b, int x, int y) { return b.getPixel32(x, y) & 0xFFFFFF; }

// The drawn panel of the kit: an outer shape in the border colour, the inner one painted over it.
std::shared_ptr<Shape> panel(double w, double h, double round, bool top, bool bottom, int line, std::uint32_t lineColor,
                             std::uint32_t color) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    double r = round, ri = round - line;
    g.beginFill(lineColor);
    g.drawRoundRectComplex(0, 0, w, h, top ? r : 0, top ? r : 0, bottom ? r : 0, bottom ? r : 0);
    g.endFill();
    g.beginFill(color);
    g.drawRoundRectComplex(line, line, w - 2 * line, h - 2 * line, top ? ri : 0, top ? ri : 0, bottom ? ri : 0,
                           bottom ? ri : 0);
    g.endFill();
    return s;
}
}  // namespace

TEST(Shapes, RoundedTopCornersLeaveTheBottomCornersSquare) {
    auto s = panel(240, 60, 5, true, false, 1, 0xEAAA8D, 0xFDE4C8);
    BitmapData b = snapshot(*s);
    ASSERT_EQ(b.width(), 241);
    ASSERT_EQ(b.height(), 61);
    // Top corners cut away, bottom corners solid border.
    EXPECT_EQ(alphaAt(b, 0, 0), 0);
    EXPECT_EQ(alphaAt(b, 239, 0), 0);
    EXPECT_EQ(b.getPixel32(0, 59), 0xFFEAAA8Du);
    EXPECT_EQ(b.getPixel32(239, 59), 0xFFEAAA8Du);
    // A 1-pixel border round a filled middle, and the extra pixel of the snapshot left empty.
    EXPECT_EQ(b.getPixel32(120, 0), 0xFFEAAA8Du);
    EXPECT_EQ(b.getPixel32(0, 30), 0xFFEAAA8Du);
    EXPECT_EQ(b.getPixel32(120, 1), 0xFFFDE4C8u);
    EXPECT_EQ(b.getPixel32(120, 30), 0xFFFDE4C8u);
    EXPECT_EQ(b.getPixel32(1, 58), 0xFFFDE4C8u);
    EXPECT_EQ(alphaAt(b, 240, 30), 0);
    EXPECT_EQ(alphaAt(b, 120, 60), 0);

    // Rounded at the bottom only: the mirror image.
    BitmapData m = snapshot(*panel(240, 60, 5, false, true, 1, 0xEAAA8D, 0xFDE4C8));
    EXPECT_EQ(m.getPixel32(0, 0), 0xFFEAAA8Du);
    EXPECT_EQ(alphaAt(m, 0, 59), 0);
    EXPECT_EQ(alphaAt(m, 239, 59), 0);
}

TEST(Shapes, AOnePixelHighRectangleGivesAPictureOnePixelLarger) {
    auto s = panel(700, 1, 0, false, false, 0, 0x000000, 0x925F38);
    BitmapData b = snapshot(*s);
    ASSERT_EQ(b.width(), 701);
    ASSERT_EQ(b.height(), 2);
    for (int x : {0, 350, 699}) EXPECT_EQ(b.getPixel32(x, 0), 0xFF925F38u) << x;
    EXPECT_EQ(alphaAt(b, 700, 0), 0);
    for (int x : {0, 699}) EXPECT_EQ(alphaAt(b, x, 1), 0) << x;
}

TEST(Shapes, APixelHintedLineIsOneCrispColumn) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(1, 0xF2D0AA, 1, true, CapsStyle::None);
    s->graphics().moveTo(0, 0);
    s->graphics().lineTo(0, 155);
    Rectangle bounds = s->localBounds();
    EXPECT_DOUBLE_EQ(bounds.x, -0.5);
    EXPECT_DOUBLE_EQ(bounds.width, 1);
    BitmapData b = snapshot(*s);
    ASSERT_EQ(b.width(), 2);
    for (int y : {1, 80, 154}) {
        EXPECT_EQ(b.getPixel32(0, y), 0xFFF2D0AAu) << y;
        EXPECT_EQ(alphaAt(b, 1, y), 0) << y;
    }
}

TEST(Shapes, GradientsRunFromTheirFirstToTheirLastColour) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginGradientFill(GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255},
                                    gradientBox(100, 10));
    s->graphics().drawRect(0, 0, 100, 10);
    BitmapData b = snapshot(*s);
    EXPECT_GT(b.getPixel32(0, 5) >> 16 & 0xFF, 0xF0u);
    EXPECT_LT(b.getPixel32(0, 5) & 0xFF, 0x10u);
    EXPECT_GT(b.getPixel32(99, 5) & 0xFF, 0xF0u);
    std::uint32_t mid = b.getPixel32(50, 5);
    EXPECT_NEAR(double(mid >> 16 & 0xFF), 127, 8);
    EXPECT_NEAR(double(mid & 0xFF), 127, 8);

    // Turned a quarter: the colours run from top to bottom.
    auto v = std::make_shared<Shape>();
    v->graphics().beginGradientFill(GradientType::Linear, {0xFFFFFF, 0x000000}, {1, 1}, {0, 255},
                                    gradientBox(10, 100, 3.14159265358979 / 2));
    v->graphics().drawRect(0, 0, 10, 100);
    BitmapData vb = snapshot(*v);
    EXPECT_GT(rgbAt(vb, 5, 0) & 0xFF, 0xF0u);
    EXPECT_LT(rgbAt(vb, 5, 99) & 0xFF, 0x10u);

    auto r = std::make_shared<Shape>();
    r->graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0x000000}, {1, 0}, {0, 255},
                                    gradientBox(100, 100));
    r->graphics().drawRect(0, 0, 100, 100);
    BitmapData rb = snapshot(*r);
    EXPECT_GT(alphaAt(rb, 50, 50), 240);
    EXPECT_EQ(alphaAt(rb, 1, 1), 0);  // beyond the circle: the last stop, transparent
    EXPECT_NEAR(alphaAt(rb, 50, 25), 127, 10);
}

TEST(Shapes, ContainerBoundsFollowChildTransforms) {
    auto root = std::make_shared<Sprite>();
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0x00FF00);
    box->graphics().drawRect(0, 0, 30, 40);
    box->x(10);
    box->y(20);
    root->addChild(box);
    EXPECT_EQ(root->localBounds(), (Rectangle{10, 20, 30, 40}));
    box->rotation(90);  // clockwise: the box now hangs to the left of its origin
    Rectangle r = root->localBounds();
    EXPECT_NEAR(r.x, -30, 1e-9);
    EXPECT_NEAR(r.y, 20, 1e-9);
    EXPECT_NEAR(r.width, 40, 1e-9);
    EXPECT_NEAR(r.height, 30, 1e-9);
    BitmapData b = snapshot(*root);
    EXPECT_EQ(b.width(), 41);
    EXPECT_EQ(b.getPixel32(5, 5), 0xFF00FF00u);
    box->scaleX(2);
    EXPECT_NEAR(root->localBounds().height, 60, 1e-9);

    // A child belongs to one parent at a time.
    auto other = std::make_shared<Sprite>();
    other->addChild(box);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(box->parent(), other.get());
    box->removeFromParent();
    EXPECT_EQ(other->numChildren(), 0);
    EXPECT_EQ(box->parent(), nullptr);
}

TEST(Shapes, AnAbsurdlyLargeDrawingGivesACutPicture) {
    Shape huge;
    huge.graphics().beginFill(0xFF0000);
    huge.graphics().drawRect(0, 0, 1e9, 1e9);
    BitmapData b = snapshot(huge);
    EXPECT_EQ(b.width(), BitmapData::MAX_SIDE);
    EXPECT_LE(long(b.width()) * b.height(), BitmapData::MAX_PIXELS);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFFF0000u);
}

TEST(Shapes, AlphaOfAChildFadesItsWholeDrawing) {
    auto root = std::make_shared<Sprite>();
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 10);
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(5, 0, 10, 10);  // overlaps the first: a group fade counts it once
    box->alpha(0.5);
    root->addChild(box);
    BitmapData b = snapshot(*root);
    EXPECT_NEAR(alphaAt(b, 2, 5), 128, 1);
    EXPECT_NEAR(alphaAt(b, 7, 5), 128, 1);
}

TEST(Filters, DropShadowLandsWhereItsOffsetsSay) {
    // The label shadow of the gold buttons: 2 px at 0.7 degrees, sharp.
    DropShadowFilter f(2, 0.7, 0xFF0000, 1, 0, 0);
    EXPECT_NEAR(f.offsetX(), 1.99985, 1e-5);
    EXPECT_NEAR(f.offsetY(), 0.02443, 1e-5);
    // The display framework's shadows take radians: 2 at 0.7 rad moves 1.53 right, 1.29 down.
    auto rad = DropShadowFilter::fromRadians(2, 0.7);
    EXPECT_NEAR(rad.offsetX(), 1.53, 0.005);
    EXPECT_NEAR(rad.offsetY(), 1.29, 0.005);

    auto root = std::make_shared<Sprite>();
    root->graphics().beginFill(0, 0);  // a transparent backdrop gives the picture its size
    root->graphics().drawRect(0, 0, 30, 30);
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0x0000FF);
    square->graphics().drawRect(5, 5, 10, 10);
    square->filters({std::make_shared<DropShadowFilter>(f)});
    root->addChild(square);
    BitmapData b = snapshot(*root);
    EXPECT_EQ(b.getPixel32(10, 10), 0xFF0000FFu);  // the square covers its shadow
    EXPECT_EQ(b.getPixel32(15, 10), 0xFFFF0000u);  // two pixels of shadow to its right
    EXPECT_GE(alphaAt(b, 16, 10), 254);
    EXPECT_LE(alphaAt(b, 17, 10), 1);
    EXPECT_EQ(alphaAt(b, 4, 10), 0);               // none to its left
    EXPECT_LT(alphaAt(b, 10, 15), 10);             // and a sliver of 0.02 px below
    EXPECT_EQ(alphaAt(b, 10, 16), 0);

    // Radians, one filter on the same square: the shadow now stands right and down.
    square->filters({std::make_shared<DropShadowFilter>(DropShadowFilter::fromRadians(3, 0.785, 0, 0.5))});
    BitmapData d = snapshot(*root);
    EXPECT_NEAR(alphaAt(d, 16, 16), 128, 2);
    EXPECT_EQ(alphaAt(d, 10, 3), 0);
}

TEST(Filters, GlowAndBlurSpreadAroundTheShape) {
    auto root = std::make_shared<Sprite>();
    root->graphics().beginFill(0, 0);
    root->graphics().drawRect(0, 0, 40, 40);
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0xFFFFFF);
    square->graphics().drawRect(15, 15, 10, 10);
    square->filters({std::make_shared<GlowFilter>(0x00FF00, 1, 6, 6, 2)});
    root->addChild(square);
    BitmapData g = snapshot(*root);
    EXPECT_EQ(g.getPixel32(20, 20), 0xFFFFFFFFu);
    EXPECT_EQ(rgbAt(g, 13, 20), 0x00FF00u);
    EXPECT_GT(alphaAt(g, 13, 20), 100);
    EXPECT_EQ(alphaAt(g, 5, 20), 0);

    square->filters({std::make_shared<BlurFilter>(4, 4, 1)});
    BitmapData b = snapshot(*root);
    EXPECT_GT(alphaAt(b, 14, 20), 0);
    EXPECT_LT(alphaAt(b, 15, 20), 255);
    EXPECT_EQ(alphaAt(b, 20, 20), 255);
}
