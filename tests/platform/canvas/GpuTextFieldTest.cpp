/*
 * Checks text fields that draw themselves into a texture, mostly by reading the pixels back. A
 * field draws when texture() is called and keeps the result until a text or setting really
 * changes, so the tests set the field up first and then ask for the picture. Layout is checked
 * through nativeField() and textBounds(), which need no picture. The last test covers the step
 * that turns bitmaps and shapes into textures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas/Filters.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/display/TextureLimits.h"

using namespace platform::canvas;
using platform::display::Texture;

namespace {

// Rows lie one after another without gaps, and alpha is the top byte. There is no range check, so
// callers stay within the texture.
int alphaAt(const Texture& t, int x, int y) { return int(t.pixels()[std::size_t(y) * t.pixelWidth() + x] >> 24); }

// Rows of a texture that hold ink, as runs [first, last].
std::vector<std::pair<int, int>> inkBands(const Texture& t) {
    std::vector<std::pair<int, int>> bands;
    bool in = false;
    for (int y = 0; y < t.pixelHeight(); ++y) {
        bool ink = false;
        // Alpha of 64 or less counts as empty, so that faint edge pixels do not join two lines of
        // text into one run.
        for (int x = 0; x < t.pixelWidth() && !ink; ++x) ink = alphaAt(t, x, y) > 64;
        // The first inked row after an empty one opens a run, and each further one moves its end:
        // ink in rows 3, 4, 5 and 9 gives [3, 5] and [9, 9].
        if (ink && !in) bands.push_back({y, y});
        if (ink) bands.back().second = y;
        in = ink;
    }
    return bands;
}

}  // namespace

TEST(GpuTextField, ErrorMessageShowsThreeCentredLinesInItsBox) {
    auto tf = std::make_shared<GpuTextField>(240, 150, "Oops!<br>Something<br>went wrong.", Fonts::TITLE, 35, 0xFFFFFF);
    tf->vAlign(VerticalAlign::Top);
    // The breaks are written as <br>, so the three lines found below depend on this flag.
    tf->isHtmlText(true);
    tf->touchable(false);
    auto tex = tf->texture();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->pixelWidth(), 240);
    EXPECT_EQ(tex->pixelHeight(), 150);
    EXPECT_EQ(inkBands(*tex).size(), 3u);
    for (int line = 0; line < 3; ++line) {
        auto bands = inkBands(*tex);
        // The start values lie outside the picture on opposite sides, so the first inked pixel
        // replaces both.
        int left = 240, right = -1;
        for (int y = bands[line].first; y <= bands[line].second; ++y)
            for (int x = 0; x < 240; ++x)
                if (alphaAt(*tex, x, y) > 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The + 1 takes the right edge of the last pixel: ink in columns 100 to 139 has its middle
        // at 120.
        EXPECT_NEAR((left + right + 1) / 2.0, 120, 2.5) << "line " << line;
    }
    EXPECT_EQ(tf->getBounds(tf.get()), (Rectangle{0, 0, 240, 150}));
    EXPECT_EQ(tf->width(), 240);
    // The white of the text is stored premultiplied: full alpha means full colour.
    bool solid = false;
    for (auto p : tex->pixels()) solid = solid || p == 0xFFFFFFFFu;
    EXPECT_TRUE(solid);
}

TEST(GpuTextField, KeepsItsPictureUntilTheTextOrASettingChanges) {
    auto tf = std::make_shared<GpuTextField>(200, 40, "BET", Fonts::ARIAL, 16, 0x999999);
    auto first = tf->texture();
    ASSERT_TRUE(first);
    // The version tells a redraw apart from a reuse, which the pointer can't do, as a redraw keeps
    // the same texture object.
    auto version = first->version();
    EXPECT_EQ(tf->texture(), first);
    EXPECT_EQ(first->version(), version);
    tf->text("BET");  // the same text: nothing to redraw
    tf->color(0x999999);
    EXPECT_EQ(tf->texture()->version(), version);
    tf->text("WIN");
    EXPECT_EQ(tf->texture(), first);  // redrawn into the same texture
    EXPECT_GT(first->version(), version);
    version = first->version();
    tf->bold(true);
    // Drawing waits for this call; setting bold alone is not expected to move the version.
    tf->texture();
    EXPECT_GT(first->version(), version);
    tf->text("");
    EXPECT_EQ(tf->texture(), nullptr);  // nothing to show
    tf->text("again");
    EXPECT_TRUE(tf->texture());
}

TEST(GpuTextField, ShrinksToFitAndGrowsWithItsText) {
    auto spins = std::make_shared<GpuTextField>(120, 50, "SPINS SPINS SPINS", Fonts::TITLE, 30, 0xFFFFFF);
    spins->autoScale(true);
    // A scale below 1 shows that the text was too wide at size 30. The text shrinks while the box
    // keeps its 120 pixels.
    EXPECT_LT(spins->nativeField().fontScale(), 1);
    EXPECT_LE(spins->textBounds().width, 116 + 1e-6);
    EXPECT_EQ(spins->width(), 120);  // the box stays

    // Without word wrap a text that the box's height would hold on two lines shrinks onto one.
    const std::string line = "From here on, you will receive extra";
    auto wrapping = std::make_shared<GpuTextField>(280, 50, line, Fonts::TITLE, 20);
    wrapping->autoScale(true);
    // Makes sure the text really wraps at this size, or the comparison with the single line would
    // prove nothing.
    ASSERT_EQ(wrapping->nativeField().numLines(), 2);
    auto oneLine = std::make_shared<GpuTextField>(280, 50, line, Fonts::TITLE, 20);
    oneLine->autoScale(true);
    // Wrapping is turned off after autoScale is on, so the scale has to follow the later setting
    // too.
    oneLine->wordWrap(false);
    EXPECT_EQ(oneLine->nativeField().numLines(), 1);
    EXPECT_LT(oneLine->nativeField().fontScale(), 1);
    EXPECT_LE(oneLine->textBounds().width, 280);
    // The two fields differ in word wrap alone, so pictures shared between equal fields must take
    // that setting into account.
    EXPECT_NE(oneLine->texture(), wrapping->texture());  // not the wrapped field's shared picture

    // The box of 10 x 10 is far too small on purpose: its final size has to come from the measured
    // text plus a gutter on each side.
    auto name = std::make_shared<GpuTextField>(10, 10, "A rather long player name", Fonts::ARIAL, 14);
    name->autoSize(TextFieldAutoSize::BothDirections);
    const TextField& n = name->nativeField();
    EXPECT_NEAR(name->width(), n.textWidth() + 2 * TextField::GUTTER, 1e-9);
    EXPECT_NEAR(name->height(), n.textHeight() + 2 * TextField::GUTTER, 1e-9);
    EXPECT_EQ(n.numLines(), 1);
    // Characters can be measured one by one, as text cutting does.
    auto a = n.getCharBoundaries(0);
    ASSERT_TRUE(a);
    EXPECT_GT(a->width, 5);

    auto wrapped = std::make_shared<GpuTextField>(100, 10, "Ask for friends help or collect free coins", Fonts::ARIAL, 14);
    // The width is held at 100 and the text wraps within it, so the height alone follows the
    // number of lines.
    wrapped->autoSize(TextFieldAutoSize::Vertical);
    EXPECT_EQ(wrapped->width(), 100);
    EXPECT_GT(wrapped->nativeField().numLines(), 2);
    EXPECT_GT(wrapped->height(), 40);
}

TEST(GpuTextField, AnyTextFitsATextureCutWhereTheTextStands) {
    // 10,000 characters on one line: a box over 100,000 pixels wide.
    std::string title;
    for (int i = 0; i < 1000; ++i) title += "Tournament";
    auto line = std::make_shared<GpuTextField>(200, 40, title, Fonts::ARIAL, 20, 0xFFFFFF);
    line->autoSize(TextFieldAutoSize::Horizontal);
    line->hAlign(TextAlign::Left);
    // The picture test below means something just when the box is much wider than a texture may
    // be.
    ASSERT_GT(line->width(), 50000);
    std::shared_ptr<Texture> picture;
    ASSERT_NO_THROW(picture = line->texture());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixelWidth(), maxPictureSide());
    EXPECT_LE(picture->pixelHeight(), 40);
    // The text starts at the left, so the picture holds its beginning.
    EXPECT_FALSE(inkBands(*picture).empty());

    // A smaller GPU: the picture keeps within what it takes, centred text cut around the middle.
    platform::display::maxTextureSide(2048);
    // Both sides of the box exceed 2048. A cut that started at the left would miss the short word
    // in the middle, so finding ink shows that the cut follows the alignment.
    auto centred = std::make_shared<GpuTextField>(50000, 3000, "centre", Fonts::ARIAL, 20, 0xFFFFFF);
    ASSERT_NO_THROW(picture = centred->texture());
    // The limit is shared beyond this field, so it is set to 0 as soon as the picture is made,
    // ahead of the checks.
    platform::display::maxTextureSide(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixelWidth(), 2048);
    EXPECT_EQ(picture->pixelHeight(), 2048);
    EXPECT_EQ(centred->textBounds().width > 0, true);
    EXPECT_FALSE(inkBands(*picture).empty());
}

TEST(GpuTextField, HitsItsBoxAndFreesItsPictureOnDispose) {
    auto tf = std::make_shared<GpuTextField>(80, 30, "0", Fonts::ARIAL, 16, 0xFFFFFF);
    tf->x(100);
    // Hit points are in the field's own coordinates: x = 79 is inside the width of 80 although the
    // field stands at 100. bounds() below does include that offset.
    EXPECT_EQ(tf->hitTest({79, 29}), tf.get());
    EXPECT_EQ(tf->hitTest({81, 10}), nullptr);
    tf->touchable(false);
    EXPECT_EQ(tf->hitTest({10, 10}, true), nullptr);
    EXPECT_EQ(tf->bounds(), (Rectangle{100, 0, 80, 30}));
    // The test holds its own pointer, so the texture can still be asked about its state after the
    // field has let go of it.
    auto tex = tf->texture();
    ASSERT_TRUE(tex);
    tf->dispose();
    EXPECT_TRUE(tex->disposed());
    EXPECT_EQ(tf->texture(), nullptr);
}

TEST(GpuTextField, NativeShadowsAreDrawnIntoThePicture) {
    auto plain = std::make_shared<GpuTextField>(200, 60, "Collect", Fonts::TITLE, 35, 0x33120B);
    auto shadowed = std::make_shared<GpuTextField>(200, 60, "Collect", Fonts::TITLE, 35, 0x33120B);
    // A white shadow at half alpha, two pixels to the right and without blur, behind dark text, so
    // shadow and text are easy to tell apart by colour.
    shadowed->nativeFilters({std::make_shared<DropShadowFilter>(2, 0.7, 0xFFFFFF, 0.5, 0, 0)});
    auto a = plain->texture(), b = shadowed->texture();
    ASSERT_TRUE(a && b);
    EXPECT_GT(b->pixelWidth(), a->pixelWidth());  // room for the shadow
    // Some pixels are the pale shadow alone: light and half transparent.
    int pale = 0;
    for (auto p : b->pixels()) {
        // White at half alpha is stored as about 0x80808080. The blue check above 200 works on the
        // straight colour, where it reads as 255, while the text's own blue of 0x0B fails it.
        std::uint32_t s = unpremultiply(p);
        // The window of 100 to 150 lies around half alpha, about 128, and leaves out pixels where
        // the text covers the shadow.
        if ((s >> 24) > 100 && (s >> 24) < 150 && (s & 0xFF) > 200) ++pale;
    }
    EXPECT_GT(pale, 20);
}

TEST(TextureBridge, TexturesCarryTheBitmapPixelsUnchanged) {
    BitmapData b(3, 2);
    b.setPixel32(0, 0, 0x80FF0000);
    b.setPixel32(2, 1, 0xFF00FF00);
    auto t = toTexture(b);
    EXPECT_EQ(t->pixelWidth(), 3);
    EXPECT_EQ(t->pixelHeight(), 2);
    // The texture takes the stored premultiplied values; multiplying by alpha a second time would
    // darken half-transparent pixels.
    EXPECT_EQ(t->pixels(), b.pixels());
    EXPECT_EQ(t->pixels()[0], 0x80800000u);

    Shape line;
    line.graphics().beginFill(0x925F38);
    line.graphics().drawRect(0, 0, 700, 1);
    auto lt = textureOf(line);
    // A shape's picture is one pixel larger each way than the drawing, so 700 x 1 becomes 701 x 2.
    EXPECT_EQ(lt->pixelWidth(), 701);
    EXPECT_EQ(lt->pixelHeight(), 2);
    EXPECT_EQ(lt->width(), 701);
}
