// The drawn widgets, checked on the pixels of their one picture: the rectangle's corners,
// border, alphas and redraw, and the vertical line.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/canvas/BitmapData.h"
#include "platform/display/Image.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "ui/components/draw/VerticalLine.h"

namespace zelvo {
namespace {

// The straight ARGB pixels of a widget's picture.
struct Picture {
    // Keeps only a reference to the texture, so the widget must be neither disposed nor given a
    // second init while a Picture of it is in use.
    explicit Picture(const platform::display::Image& image) : texture(*image.texture()) {}
    int width() const { return texture.pixelWidth(); }
    int height() const { return texture.pixelHeight(); }
    // The pixels lie row after row, premultiplied. Turning them back to straight colour lets a
    // half-clear pixel be compared with the colour the widget was given. Nothing checks the range:
    // x must stay below width() and y below height().
    std::uint32_t at(int x, int y) const {
        return platform::canvas::unpremultiply(texture.pixels()[std::size_t(y) * width() + x]);
    }
    int alpha(int x, int y) const { return int(at(x, y) >> 24); }
    std::uint32_t rgb(int x, int y) const { return at(x, y) & 0xFFFFFF; }
    const platform::display::Texture& texture;
};

constexpr std::uint32_t BORDER = 0xEAAA8D, FILL = 0xFDE4C8;

TEST(RectangleDrawer, APanelWithRoundedTopCornersAndASquareBottom) {
    RectangleDrawer panel;
    // The setters come before init, because init draws the picture with the values it finds.
    panel.round(5);
    panel.roundType(RectangleDrawer::ROUND_TYPE_TOP);
    panel.lineThickness(1);
    panel.lineColor(BORDER);
    panel.init(FILL, 240, 60);
    ASSERT_EQ(panel.numChildren(), 1);
    ASSERT_TRUE(panel.picture());
    const Picture p(*panel.picture());
    // A panel of 240 x 60 gets a picture one pixel larger each way. The panel itself fills columns
    // 0..239 and rows 0..59, and the two loops below prove that column 240 and row 60 stay clear.
    ASSERT_EQ(p.width(), 241);
    ASSERT_EQ(p.height(), 61);
    for (int x = 0; x <= 240; ++x) EXPECT_EQ(p.alpha(x, 60), 0) << "the extra row, " << x;
    for (int y = 0; y <= 60; ++y) EXPECT_EQ(p.alpha(240, y), 0) << "the extra column, " << y;

    // The border is one pixel wide, so it lies on columns 0 and 239 and on rows 0 and 59. A corner
    // of radius 5 takes columns 0..4, which makes x = 5 the first straight pixel on the left and
    // 239 - 5 = 234 the last on the right. The fill starts at 1 with an inner radius of 5 - 1 = 4,
    // so its corner also ends at 5.
    const struct {
        int x, y;
        std::uint32_t color;
        const char* what;
    } opaque[] = {
        {0, 59, BORDER, "square bottom-left corner"},   {239, 59, BORDER, "square bottom-right corner"},
        {0, 30, BORDER, "left border"},                 {239, 30, BORDER, "right border"},
        {120, 0, BORDER, "top border"},                 {120, 59, BORDER, "bottom border"},
        {5, 0, BORDER, "top border where the corner ends"},
        {234, 0, BORDER, "top border where the right corner ends"},
        {1, 58, FILL, "inside the square bottom corner"}, {238, 58, FILL, "inside the other one"},
        {120, 30, FILL, "the middle"},                  {5, 1, FILL, "inside, where the inner corner ends"},
        {1, 5, FILL, "inside, below the inner corner"},
    };
    for (const auto& c : opaque) {
        EXPECT_EQ(p.alpha(c.x, c.y), 255) << c.what;
        EXPECT_EQ(p.rgb(c.x, c.y), c.color) << c.what;
    }
    // Radius 5 outside: the corner pixel is empty, the next ones along the edge are partly drawn.
    EXPECT_LT(p.alpha(0, 0), 8);
    EXPECT_LT(p.alpha(239, 0), 8);
    // The arc about (5, 5) passes only some 0.03 px below the top edge at x = 4.5. This pixel is
    // therefore nearly full but not opaque, which shows that the curve reaches all the way to x =
    // 5.
    EXPECT_GT(p.alpha(4, 0), 8);
    EXPECT_LT(p.alpha(4, 0), 255);
    // Radius 4 inside: the pixel diagonally in from the corner shows the border, not the fill.
    EXPECT_NE(p.rgb(1, 1), FILL);
    EXPECT_NE(p.rgb(4, 1), FILL) << "still on the inner curve";
}

TEST(RectangleDrawer, TheDefaultsDrawALineOfTheColourInAPictureOnePixelLarger) {
    RectangleDrawer line;
    line.init(0x925F38, 700, 1);
    // With no setter called there is no border, no rounding and full alpha, so the colour must
    // come back exactly.
    const Picture p(*line.picture());
    ASSERT_EQ(p.width(), 701);
    ASSERT_EQ(p.height(), 2);
    for (int x = 0; x < 701; ++x) {
        if (x < 700) {
            EXPECT_EQ(p.at(x, 0), 0xFF925F38u) << x;
        } else {
            EXPECT_EQ(p.alpha(x, 0), 0);
        }
        EXPECT_EQ(p.alpha(x, 1), 0) << x;
    }
}

TEST(RectangleDrawer, TheFillIsPaintedOverTheBorderNotCutOutOfIt) {
    // A line alpha of -1 means the fill's alpha: 0.5 gives a border of 128. In the first case
    // white at 0.5 over black at 0.5 has alpha 0.5 + 0.5 * 0.5 = 0.75, or 191, and red 0.5 / 0.75
    // of 255, or 170.
    const struct {
        double alpha, alphaLine;
        int borderAlpha, innerAlpha;
        int innerRed;  // the fill is white, the border black
    } cases[] = {
        {0.5, -1, 128, 191, 170},  // the black border shows through the half-clear white
        {1, 0.25, 64, 255, 255},   // the border's alpha alone
        {0.5, 0, 0, 128, 255},     // no border under the fill
    };
    for (const auto& c : cases) {
        RectangleDrawer r;
        r.lineThickness(2);
        r.init(0xFFFFFF, 20, 20, c.alpha, c.alphaLine);
        const Picture p(*r.picture());
        // The tolerance of 2 allows for rounding to eight bits, both in the blend and in the way
        // back from premultiplied colour.
        EXPECT_NEAR(p.alpha(0, 10), c.borderAlpha, 2) << c.alpha << " " << c.alphaLine;
        // A fully clear pixel keeps no colour, so its rgb would say nothing.
        if (c.borderAlpha > 0) {
            EXPECT_EQ(p.rgb(0, 10), 0u) << "black";
        }
        // This pixel is eight away from the two-pixel border and is still darkened in the first
        // case: the border colour lies under the whole fill, not just around it.
        EXPECT_NEAR(p.alpha(10, 10), c.innerAlpha, 2) << c.alpha << " " << c.alphaLine;
        EXPECT_NEAR(int(p.rgb(10, 10) >> 16), c.innerRed, 2) << c.alpha << " " << c.alphaLine;
    }
}

TEST(RectangleDrawer, CornerTypesAndAnUnknownTypeThatDrawsNothing) {
    const struct {
        int type;
        bool topRounded, bottomRounded;
    } cases[] = {
        {RectangleDrawer::ROUND_TYPE_CENTER, true, true},
        {RectangleDrawer::ROUND_TYPE_TOP, true, false},
        {RectangleDrawer::ROUND_TYPE_BOTTOM, false, true},
    };
    for (const auto& c : cases) {
        RectangleDrawer r;
        r.round(6);
        r.roundType(c.type);
        r.init(0x336699, 40, 30);
        const Picture p(*r.picture());
        // Comparing the two booleans checks both ways: a rounded corner must be almost clear, and
        // a square one must not be.
        EXPECT_EQ(p.alpha(0, 0) < 8, c.topRounded) << c.type;
        EXPECT_EQ(p.alpha(39, 0) < 8, c.topRounded) << c.type;
        EXPECT_EQ(p.alpha(0, 29) < 8, c.bottomRounded) << c.type;
        EXPECT_EQ(p.alpha(39, 29) < 8, c.bottomRounded) << c.type;
        EXPECT_EQ(p.at(20, 15), 0xFF336699u);
    }
    RectangleDrawer none;
    none.round(5);
    // 3 is none of the three corner types. The picture is still made, at its usual size, but every
    // pixel in it stays clear.
    none.roundType(3);
    none.init(0x336699, 40, 30);
    ASSERT_TRUE(none.picture());
    const Picture p(*none.picture());
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) EXPECT_EQ(p.alpha(x, y), 0);
}

TEST(RectangleDrawer, ASecondInitLeavesOnePictureAndFreesTheFirst) {
    RectangleDrawer r;
    r.init(0x112233, 30, 10);
    // Holding the first picture and its texture keeps both objects alive after the second init, so
    // their disposed flags can still be read and the new picture cannot reuse the old address.
    auto first = r.picture();
    auto firstTexture = first->texture();
    r.init(0x445566, 50, 12);
    EXPECT_EQ(r.numChildren(), 1);
    EXPECT_NE(r.picture(), first);
    EXPECT_TRUE(first->disposed());
    EXPECT_TRUE(firstTexture->disposed());
    EXPECT_EQ(r.picture()->width(), 51);
    r.dispose();
    EXPECT_EQ(r.picture(), nullptr);
}

TEST(VerticalLine, OneColumnOfOpaquePixelsWithNoBlurredNeighbours) {
    for (int height : {155, 290}) {
        VerticalLine line;
        line.init(height, 0xD5B7A1);
        EXPECT_TRUE(line.isFlattened());
        ASSERT_EQ(line.numChildren(), 1);
        const Picture p(*line.picture());
        ASSERT_EQ(p.width(), 2);
        // The line covers rows 0 to height inclusive, one more than its height, and a clear row
        // follows. For 155 the picture is 157 rows tall: 0..155 are coloured and 156 is empty.
        ASSERT_EQ(p.height(), height + 2);
        for (int y = 0; y < p.height(); ++y) {
            if (y <= height) {
                EXPECT_EQ(p.at(0, y), 0xFFD5B7A1u) << height << " " << y;
            } else {
                EXPECT_EQ(p.alpha(0, y), 0) << height << " " << y;
            }
            // A line centred on a pixel boundary would spread over both columns at part alpha. A
            // clear second column and an exact first one rule that out.
            EXPECT_EQ(p.alpha(1, y), 0) << height << " " << y;
        }
    }
}

}  // namespace
}  // namespace zelvo
