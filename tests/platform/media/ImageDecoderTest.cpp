#include "platform/media/ImageDecoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>
#include <thread>

#include "platform/media/MediaTestSupport.h"

using namespace platform::media;
using platform::core::ClockKind;
using platform::core::Runtime;

namespace {
// 2x2: opaque red, half-transparent white, fully transparent green, opaque blue (straight alpha).
const std::vector<std::uint32_t> kPixels = {0xFFFF0000u, 0x80FFFFFFu, 0x0000FF00u, 0xFF0000FFu};
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }
// The signature and header of `png`, then a background chunk that claims 0x08000006 bytes.
std::vector<std::uint8_t> longChunk(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> out(png.begin(), png.begin() + 33);
    const std::uint8_t chunk[] = {0x08, 0x00, 0x00, 0x06, 'b', 'K', 'G', 'D', 0x00, 0xff, 0x00, 0xff};
    out.insert(out.end(), std::begin(chunk), std::end(chunk));
    return out;
}
// The header, one whole chunk that is not the end chunk, then three bytes of the next one.
std::vector<std::uint8_t> cutBetweenChunks(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> out(png.begin(), png.begin() + 33);
    const std::uint8_t head[] = {0x00, 0x00, 0x00, 0x1f, 'b', 'K', 'G', 'D'};
    out.insert(out.end(), std::begin(head), std::end(head));
    out.insert(out.end(), 31 + 4, 0x00);  // data and checksum
    const std::uint8_t tail[] = {0x52, 0x00, 0x01};
    out.insert(out.end(), std::begin(tail), std::end(tail));
    return out;
}
}  // namespace

TEST(DecodeImage, PngComesOutPremultipliedArgb) {
    auto r = decodeImage(media_test::encodePicture(2, 2, kPixels));
    ASSERT_TRUE(r.ok()) << r.error().text;
    const Bitmap& b = r.value();
    ASSERT_EQ(b.width, 2);
    ASSERT_EQ(b.height, 2);
    EXPECT_EQ(b.at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(b.at(1, 0), 0x80808080u);  // white at alpha 0x80 premultiplied
    EXPECT_EQ(b.at(0, 1), 0x00000000u);  // colour under alpha 0 is gone
    EXPECT_EQ(b.at(1, 1), 0xFF0000FFu);
}

TEST(DecodeImage, JpegIsOpaque) {
    std::vector<std::uint32_t> grey(16 * 16, 0xFF808080u);
    auto r = decodeImage(media_test::encodePicture(16, 16, grey, true));
    ASSERT_TRUE(r.ok()) << r.error().text;
    EXPECT_EQ(r.value().width, 16);
    for (auto p : r.value().pixels) ASSERT_EQ(p >> 24, 0xFFu);
}

// Row by row, a picture comes out as a whole decoding gives it, PNG or JPEG; a bad file is the
// same error.
TEST(DecodeImage, RowsComeOutAsTheWholePicture) {
    std::vector<std::uint32_t> mixed(24 * 10);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = kPixels[i % 4] ^ static_cast<std::uint32_t>(i * 0x010203);
    for (bool jpeg : {false, true}) {
        const auto file = media_test::encodePicture(24, 10, mixed, jpeg);
        const auto whole = decodeImage(file);
        ASSERT_TRUE(whole.ok()) << whole.error().text;
        std::vector<std::uint32_t> rows;
        int next = 0;
        auto failed = decodeImageRows(file, [&](int y, const std::uint32_t* row, int width) {
            EXPECT_EQ(y, next++);
            EXPECT_EQ(width, 24);
            rows.insert(rows.end(), row, row + width);
        });
        ASSERT_FALSE(failed) << failed->text;
        EXPECT_EQ(next, 10);
        EXPECT_EQ(rows, whole.value().pixels) << (jpeg ? "jpeg" : "png");
    }
    auto bad = decodeImageRows(bytesOf("not a picture"), [](int, const std::uint32_t*, int) {});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->id, MediaError::DECODE_ERROR);
}

TEST(DecodeImage, BadDataIsAnErrorNotACrash) {
    auto png = media_test::encodePicture(8, 8, std::vector<std::uint32_t>(64, 0xFF112233u));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"signature only", {png.begin(), png.begin() + 8}},
        {"truncated PNG", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}},
        {"PNG without its end", {png.begin(), png.end() - 20}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o'}},
        // Only PNG and JPEG are decoded: an SVG reader leaked on malformed documents, and an XCF
        // file of a hundred bytes asked for 17 GB.
        {"XCF document", bytesOf("gimp xcf \x89PNG\r\n\x1a\n")},
        {"SVG document", bytesOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)")},
        {"malformed SVG", {'<', 's', 'v', 'g', 'P', 'N', 0x86}},
        // JPEG's signature then an SVG tag: went to the leaking SVG reader all the same.
        {"JPEG signature before an SVG tag", {0xFF, 0xD8, 0xFF, '<', 's', 'v', 'g', 0xC5, 'U', 'E'}},
        // A chunk that claims 128 MB in a file of a few bytes (it used to hold the decoder for
        // seconds, reading on past the end).
        {"PNG chunk longer than the file", longChunk(png)},
        // Whole chunks, then three bytes: the reader took stale bytes for a length and read on for
        // over a minute.
        {"PNG cut short between chunks", cutBetweenChunks(png)},
    };
    for (auto& c : cases) {
        auto r = decodeImage(c.bytes);
        ASSERT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.error().id, MediaError::DECODE_ERROR) << c.what;
        EXPECT_FALSE(r.error().text.empty()) << c.what;
    }
}

TEST(DecodeImage, PictureLargerThanTheLimitIsRefusedBeforeDecoding) {
    // A PNG header claiming 65535 x 65535 (16 GB as ARGB), and one of 8193 x 1.
    for (std::uint32_t width : {65535u, 8193u}) {
        auto png = media_test::encodePicture(2, 2, kPixels);
        const std::uint32_t height = width == 65535u ? 65535u : 1u;
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        auto r = decodeImage(png);
        ASSERT_FALSE(r.ok()) << width;
        EXPECT_EQ(r.error().id, MediaError::SIZE_LIMIT) << width;
    }
}

TEST(ImageDecoder, DeliversOnTheLoopThreadAfterDecodeReturns) {
    Runtime rt{ClockKind::Virtual};
    ImageDecoder decoder(rt);
    EXPECT_EQ(ImageDecoder::current(), &decoder);
    std::optional<Result<Bitmap>> good, bad;
    auto loop = std::this_thread::get_id();
    decoder.decode(media_test::encodePicture(2, 2, kPixels), [&](Result<Bitmap> r) {
        EXPECT_TRUE(std::this_thread::get_id() == loop);
        good = std::move(r);
    });
    decoder.decode({1, 2, 3}, [&](Result<Bitmap> r) { bad = std::move(r); });
    EXPECT_FALSE(good || bad);  // never inside decode
    ASSERT_TRUE(rt.waitFor([&] { return good && bad; }));
    ASSERT_TRUE(good->ok());
    EXPECT_EQ(good->value().at(1, 0), 0x80808080u);
    ASSERT_FALSE(bad->ok());
    EXPECT_EQ(bad->error().id, MediaError::DECODE_ERROR);
}

TEST(ImageDecoder, NothingIsDeliveredAfterTheDecoderIsGone) {
    Runtime rt{ClockKind::Virtual};
    int calls = 0;
    {
        ImageDecoder decoder(rt, 1);
        for (int i = 0; i < 20; ++i) decoder.decode(media_test::encodePicture(64, 64, std::vector<std::uint32_t>(64 * 64, 0xFF000000u)), [&](Result<Bitmap>) { ++calls; });
    }
    EXPECT_EQ(ImageDecoder::current(), nullptr);
    rt.runPosted();
    EXPECT_EQ(calls, 0);
}

TEST(ImageDecoder, CurrentIsTheNewestAliveWhateverTheOrderOfDestruction) {
    Runtime rt{ClockKind::Virtual};
    auto first = std::make_unique<ImageDecoder>(rt);
    auto second = std::make_unique<ImageDecoder>(rt);
    auto* newest = second.get();
    first.reset();
    EXPECT_EQ(ImageDecoder::current(), newest);
    second.reset();
    EXPECT_EQ(ImageDecoder::current(), nullptr);
}

namespace {
// The picture as SDL reads it, converted to ARGB and premultiplied through a whole converted
// surface: what the decoder must give, however it gets there.
std::vector<std::uint32_t> throughAConvertedSurface(const std::vector<std::uint8_t>& file) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(argb->w * argb->h));
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, out.data(), argb->w * 4);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    return out;
}
}  // namespace

// Every alpha over a few colours, as an RGBA file and as a paletted one with a transparent index:
// the pixels are those of SDL's own conversion, and a check of the file gives its size alone.
TEST(DecodeImage, GivesTheConvertedSurfacesPixelsAndACheckGivesTheSize) {
    std::vector<std::uint32_t> straight;
    for (std::uint32_t colour : {0xFFFFFFu, 0x804020u, 0x00FF7Fu, 0x123456u})
        for (std::uint32_t a = 0; a < 256; ++a) straight.push_back(a << 24 | colour);
    const auto rgba = media_test::encodePicture(256, 4, straight);

    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 16, 2, 8, SDL_PIXELFORMAT_INDEX8);
    for (int i = 0; i < 32; ++i) static_cast<std::uint8_t*>(indexed->pixels)[(i / 16) * indexed->pitch + i % 16] = static_cast<std::uint8_t>(i * 7);
    for (int i = 0; i < 256; ++i) indexed->format->palette->colors[i] = {static_cast<Uint8>(i), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 3), 255};
    SDL_SetColorKey(indexed, SDL_TRUE, 7);
    std::vector<std::uint8_t> paletted(8192);
    SDL_RWops* rw = SDL_RWFromMem(paletted.data(), static_cast<int>(paletted.size()));
    IMG_SavePNG_RW(indexed, rw, 0);
    paletted.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(indexed);

    for (const std::vector<std::uint8_t>* file : std::vector<const std::vector<std::uint8_t>*>{&rgba, &paletted}) {
        auto decoded = decodeImage(*file);
        ASSERT_TRUE(decoded.ok()) << decoded.error().text;
        EXPECT_EQ(decoded.value().pixels, throughAConvertedSurface(*file));
        auto size = checkImage(*file);
        ASSERT_TRUE(size.ok());
        EXPECT_EQ(size.value().width, decoded.value().width);
        EXPECT_EQ(size.value().height, decoded.value().height);
    }
    EXPECT_EQ(checkImage(bytesOf("not a picture")).error().id, MediaError::DECODE_ERROR);
}

// Prepared from a file's rows, a picture comes out of its first take as the whole decoding gives
// it, without the whole picture ever being made (the maker is left for a take that comes first);
// rows that do not decode leave the picture to its maker.
TEST(ImageDecoder, PreparedFromRowsTakesAsTheWholePicture) {
    Runtime rt{ClockKind::Virtual};
    ImageDecoder decoder(rt);
    std::vector<std::uint32_t> mixed(64 * 40);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = kPixels[i % 4] ^ static_cast<std::uint32_t>(i * 0x010203);
    const auto file = std::make_shared<const std::vector<std::uint8_t>>(media_test::encodePicture(64, 40, mixed));
    const auto whole = decodeImage(*file);
    ASSERT_TRUE(whole.ok());
    const auto bad = std::make_shared<const std::vector<std::uint8_t>>(bytesOf("not a picture"));
    for (const auto& rowsOf : {file, bad}) {
        int makes = 0;
        auto pixels = std::make_shared<PreparedPixels>(
            [&makes, file] {
                ++makes;
                return pixelsFrom(file)();
            },
            rowsFrom(rowsOf));
        bool ended = false;
        decoder.prepare(pixels, [&] { ended = true; });
        ASSERT_TRUE(rt.waitFor([&] { return ended; }));
        EXPECT_EQ(pixels->ready(), rowsOf == file);
        const auto misses = PreparedPixels::misses();
        EXPECT_EQ(pixels->take(), whole.value().pixels);
        EXPECT_EQ(makes, rowsOf == file ? 0 : 1);
        EXPECT_EQ(PreparedPixels::misses() - misses, rowsOf == file ? 0u : 1u);
    }
}
