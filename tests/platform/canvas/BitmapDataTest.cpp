/*
 * Checks the Base64 coder and the bitmap that screenshots are made from. Bitmaps hold
 * premultiplied pixels and convert on the way in and out, so the tests compare both the stored and
 * the straight values. PNG and Base64 are then chained, as bytes from encodePNG() must survive the
 * text form and decode to an equal bitmap. Malformed input is answered with an empty result, bad
 * sizes with an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Base64.h"
#include "platform/canvas/BitmapData.h"

using namespace platform::canvas;
using platform::core::Base64;

namespace {
std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }
int alphaOf(std::uint32_t argb) { return int(argb >> 24); }
}  // namespace

TEST(Base64, EncodesTheStandardVectorsAndDecodesThemBack) {
    const std::pair<const char*, const char*> table[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00", "//4A"},
    };
    for (auto [plain, coded] : table) {
        // The last row ends in a zero byte, where a length taken from the C string would stop at
        // 2, so its length is given as 3. The comparison that picks the row sees the first two
        // bytes on both sides.
        std::string p(plain, plain == std::string("\xff\xfe\x00") ? 3 : std::char_traits<char>::length(plain));
        EXPECT_EQ(Base64::encode(bytes(p)), coded) << coded;
        auto back = Base64::decode(coded);
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(*back, bytes(p)) << coded;
    }
    // Covers each byte value once. As 256 is 85 groups of three plus one byte, the text also ends
    // in padding.
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = std::uint8_t(i);
    auto text = Base64::encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64::decode(text), all);
    EXPECT_EQ(Base64::decode("Zm9v\nYmFy"), bytes("foobar"));  // line breaks are skipped
}

// Padding must stand at the end, once, and in the right amount. "Zh==" has the right shape but
// sets bits beyond its single byte, where "Zg==" leaves them zero, so a byte string has one
// accepted spelling.
TEST(Base64, RefusesMalformedText) {
    for (const char* bad : {"Z", "Zg=", "Zm9v!", "Zg==Zg==", "Zh==", "Zm9=v", "====", "Zm8=="})
        EXPECT_FALSE(Base64::decode(bad)) << bad;
}

TEST(BitmapData, StoresPremultipliedAndAnswersStraightColours) {
    BitmapData b(4, 3);
    EXPECT_EQ(b.pixels().size(), 12u);
    // The stride is in bytes: 4 pixels of 4 bytes each.
    EXPECT_EQ(b.stride(), 16);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    b.setPixel32(1, 1, 0x80FF0000);
    // Alpha 0x80 is 128, so red 255 is stored as 255 * 128 / 255 = 128, and reading it divides
    // back to 255.
    EXPECT_EQ(b.premultipliedAt(1, 1), 0x80800000u);
    EXPECT_EQ(b.getPixel32(1, 1), 0x80FF0000u);
    b.setPixel32(9, 9, 0xFFFFFFFF);  // outside: ignored
    EXPECT_EQ(b.getPixel32(9, 9), 0u);

    // Without transparency the alpha given is ignored and reads as FF, both for the fill colour
    // and for later writes.
    BitmapData opaque(2, 2, false, 0x00336699);
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF336699u);
    opaque.setPixel32(0, 0, 0x00112233);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF112233u);

    b.fillRect({1.5, 0, 2, 2}, 0xFF00FF00);  // cut to whole pixels: x 1..2, y 0..1
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(2, 1), 0xFF00FF00u);
    // The rectangle reaches x = 3.5, but the half-covered pixel 3 stays empty.
    EXPECT_EQ(b.getPixel32(3, 0), 0u);
    EXPECT_EQ(b.getPixel32(1, 2), 0u);
    EXPECT_THROW(BitmapData(-1, 2), std::invalid_argument);
    EXPECT_THROW(BitmapData(BitmapData::MAX_SIDE + 1, 1), std::invalid_argument);
    // Each side is within its limit here; it is the number of pixels that is refused.
    EXPECT_THROW(BitmapData(BitmapData::MAX_SIDE, BitmapData::MAX_SIDE), std::invalid_argument);

    // A frame read back from the renderer becomes a bitmap as it is.
    auto frame = BitmapData::fromPremultiplied(2, 1, {0x80800000u, 0xFF00FF00u});
    EXPECT_EQ(frame.getPixel32(0, 0), 0x80FF0000u);
    // A 2 x 2 picture needs four pixels, and three are given.
    EXPECT_THROW(BitmapData::fromPremultiplied(2, 2, {1, 2, 3}), std::invalid_argument);
}

// Alpha runs from 0 to 240 in steps of 40 along x. PNG holds straight colours, so the low alphas
// are the hard case: the premultiplied values must come back exactly, though little of the colour
// is left in them.
TEST(BitmapData, PngRoundTripKeepsEveryPixel) {
    BitmapData b(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) b.setPixel32(x, y, (std::uint32_t(x * 40) << 24) | std::uint32_t(0x102030 * (y + 1)));
    b.setPixel32(6, 4, 0xFFFFFFFF);
    auto png = b.encodePNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    auto back = BitmapData::decodePNG(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 7);
    EXPECT_EQ(back->height(), 5);
    EXPECT_TRUE(back->transparent());
    EXPECT_EQ(*back, b);

    // The fill colour has no alpha of its own, and the decoded picture must still know that it is
    // opaque.
    BitmapData opaque(3, 2, false, 0x123456);
    auto again = BitmapData::decodePNG(opaque.encodePNG());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->transparent());
    EXPECT_EQ(again->getPixel32(2, 1), 0xFF123456u);

    // Through Base64 and back, as a screenshot travels to the hosting page.
    auto decoded = Base64::decode(Base64::encode(png));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*BitmapData::decodePNG(*decoded), b);
}

TEST(BitmapData, DecodingRefusesWhatIsNoPng) {
    EXPECT_FALSE(BitmapData::decodePNG({}));
    EXPECT_FALSE(BitmapData::decodePNG(bytes("not a picture at all")));
    BitmapData b(16, 16, true, 0xFF00FF00);
    auto png = b.encodePNG();
    // Half the data keeps a valid signature, so the refusal has to come from the missing rest.
    png.resize(png.size() / 2);
    EXPECT_FALSE(BitmapData::decodePNG(png));
}

TEST(BitmapData, BoxBlurSpreadsAPixelEvenlyAndKeepsItsWeight) {
    BitmapData line(9, 1);
    line.setPixel32(4, 0, 0xFFFFFFFF);
    line.boxBlur(3, 1, 1);
    // A window of three shares the 255 among three pixels: 255 / 3 = 85.
    for (int x : {3, 4, 5}) EXPECT_EQ(alphaOf(line.premultipliedAt(x, 0)), 85) << x;
    EXPECT_EQ(line.premultipliedAt(2, 0), 0u);
    EXPECT_EQ(line.premultipliedAt(6, 0), 0u);

    // 15 x 15 three times (the screenshot blur): a square's total alpha stays (within rounding),
    // and the blur reaches out up to 21 pixels and no further.
    BitmapData b(80, 80);
    b.fillRect({30, 30, 20, 20}, 0xFF000000);
    // Sums the alpha bytes. The 20 x 20 square starts at 400 * 255 = 102,000, so the 1% allowed
    // below is 1,020.
    auto total = [](const BitmapData& bm) {
        long s = 0;
        for (auto p : bm.pixels()) s += p >> 24;
        return s;
    };
    long before = total(b);
    b.boxBlur(15, 15, 3);
    EXPECT_NEAR(double(total(b)), double(before), before * 0.01);
    // A window of 15 reaches 7 pixels to each side, and three passes make 21. From the square's
    // left edge at 30 the blur ends at x = 9, so 14 is touched and 8 is not.
    EXPECT_GT(alphaOf(b.premultipliedAt(30 - 16, 40)), 0);
    EXPECT_EQ(alphaOf(b.premultipliedAt(30 - 22, 40)), 0);
    // The middle lies ten pixels from the left edge, within reach of the empty surroundings, so it
    // loses some alpha.
    EXPECT_LT(alphaOf(b.premultipliedAt(40, 40)), 255);

    BitmapData same(5, 5, true, 0x80FFFFFF);
    same.boxBlur(1, 0, 3);  // widths of 1 or less change nothing
    EXPECT_EQ(same, BitmapData(5, 5, true, 0x80FFFFFF));
}
