#include "platform/media/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <string>

namespace platform::media {

namespace {
MediaError decodeError(const std::string& what) {
    return {MediaError::DECODE_ERROR, what + ": " + SDL_GetError()};
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The largest picture decoded: sides of 8192 and 16 million pixels (64 MB as ARGB). The game's
// largest pictures are its atlases, of 2048 x 2048.
constexpr std::uint64_t kMaxSide = 8192;
constexpr std::uint64_t kMaxPixels = 4096 * 4096;

std::uint64_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}
bool isJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

MediaError tooLarge(std::uint64_t width, std::uint64_t height) {
    return {MediaError::SIZE_LIMIT,
            "cannot decode image: " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large"};
}

// Why a PNG file is refused before decoding; none when it may be decoded. SDL_image's PNG reader
// does not stop at the end of the data: a chunk that claims more bytes than there are is read on
// (and checksummed) to its claimed length, up to 2 GB of nothing, which holds a decoding thread for
// seconds or minutes. So every chunk up to the end chunk must lie within the data. And the
// picture's memory is taken at the size the header states.
std::optional<MediaError> refusedPng(std::span<const std::uint8_t> bytes) {
    std::size_t at = sizeof kPngSignature;
    bool header = true;
    while (bytes.size() - at >= 12) {  // length, type, data, checksum
        const std::uint64_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - 12) return MediaError{MediaError::DECODE_ERROR, "cannot decode image: a PNG chunk runs past the end of the data"};
        if (header && std::memcmp(bytes.data() + at + 4, "IHDR", 4) == 0 && length >= 8) {
            const std::uint64_t width = bigEndian(bytes, at + 8, 4), height = bigEndian(bytes, at + 12, 4);
            if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return tooLarge(width, height);
        }
        header = false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return std::nullopt;
        at += 12 + static_cast<std::size_t>(length);
    }
    // Cut short between chunks: the reader would take whatever its buffer held as the next chunk's
    // length (a short read is not an error to it) and read on just the same.
    return MediaError{MediaError::DECODE_ERROR, "cannot decode image: a PNG file ends before its last chunk"};
}

// Why a JPEG file is refused before decoding; none when it may be decoded: the size its frame
// header states, as for PNG.
std::optional<MediaError> refusedJpeg(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;  // not a marker: the JPEG reader's to refuse
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            at += 2;
            continue;
        }
        const std::uint64_t length = bigEndian(bytes, at + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 9 <= bytes.size()) {
            const std::uint64_t height = bigEndian(bytes, at + 5, 2), width = bigEndian(bytes, at + 7, 2);
            if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return tooLarge(width, height);
            return std::nullopt;
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan data or the end before a frame header
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}
}  // namespace

namespace {
// The picture as SDL_image reads it, after the checks every picture passes first; the caller
// frees it.
Result<SDL_Surface*> loadSurface(std::span<const std::uint8_t> bytes) {
    // SDL_image sets up its format libraries on first use; do it once, before any thread races.
    static std::once_flag initOnce;
    std::call_once(initOnce, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    if (bytes.empty()) return MediaError{MediaError::DECODE_ERROR, "no image data"};
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return MediaError{MediaError::SIZE_LIMIT, "image data too large"};
    // Only the formats the game's pictures come in are decoded. SDL_image reads many more, some of
    // which take unbounded memory or time on a small hostile file (an SVG reader that leaks on
    // malformed documents; an XCF file of 118 bytes that asks for 17 GB).
    const bool png = isPng(bytes);
    if (!png && !isJpeg(bytes))
        return MediaError{MediaError::DECODE_ERROR, "cannot decode image: neither PNG nor JPEG"};
    if (auto refused = png ? refusedPng(bytes) : refusedJpeg(bytes)) return *refused;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return decodeError("cannot read image data");
    // The format's own reader, never the probing loader: that one asks every format's detector in
    // turn, whatever type it is given, and a JPEG with "<svg" in its first bytes went to the SVG
    // reader, which leaks on malformed documents.
    SDL_Surface* loaded = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return decodeError("cannot decode image");
    return loaded;
}
}  // namespace

Result<ImageSize> checkImage(std::span<const std::uint8_t> bytes) {
    auto loaded = loadSurface(bytes);
    if (!loaded.ok()) return loaded.error();
    const ImageSize size{loaded.value()->w, loaded.value()->h};
    SDL_FreeSurface(loaded.value());
    return size;
}

Result<Bitmap> decodeImage(std::span<const std::uint8_t> bytes) {
    auto read = loadSurface(bytes);
    if (!read.ok()) return read.error();
    SDL_Surface* loaded = read.value();
    // Straight into the bitmap where SDL converts that way (no palette, no colour key), so that
    // one copy of the picture stands beside the file's reading, not two: an atlas is 16 MB.
    const bool direct = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded);
    SDL_Surface* argb = nullptr;
    if (!direct) {
        argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        loaded = nullptr;
        if (!argb) return decodeError("cannot convert image");
    }
    SDL_Surface* from = direct ? loaded : argb;
    Bitmap bitmap;
    try {
        bitmap = Bitmap(from->w, from->h);
    } catch (const std::bad_alloc&) {
        SDL_FreeSurface(from);
        return MediaError{MediaError::SIZE_LIMIT, "image too large for memory"};
    }
    int rc = 0;
    if (!bitmap.empty()) {
        void* out = bitmap.pixels.data();
        const int pitch = bitmap.width * 4;
        if (direct) {
            rc = SDL_ConvertPixels(from->w, from->h, from->format->format, from->pixels, from->pitch,
                                   SDL_PIXELFORMAT_ARGB8888, out, pitch);
            SDL_FreeSurface(from);
            from = nullptr;
            if (rc != 0) return decodeError("cannot convert image");
            rc = SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, out, pitch,
                                      SDL_PIXELFORMAT_ARGB8888, out, pitch);
        } else {
            rc = SDL_PremultiplyAlpha(from->w, from->h, SDL_PIXELFORMAT_ARGB8888, from->pixels, from->pitch,
                                      SDL_PIXELFORMAT_ARGB8888, out, pitch);
        }
    }
    if (from) SDL_FreeSurface(from);
    if (rc != 0) return decodeError("cannot premultiply image");
    return bitmap;
}

namespace {
// Runs `work` over `bytes` on a worker and hands its result to `done` on the loop thread.
template <class T, class Work>
void runOn(WorkQueue& queue, std::shared_ptr<const std::vector<std::uint8_t>> bytes, Work work,
           std::function<void(Result<T>)> done) {
    queue.run([bytes = std::move(bytes), work, done = std::move(done)]() mutable -> WorkQueue::Completion {
        auto result = std::make_shared<Result<T>>(work(*bytes));
        return [result, done = std::move(done)] { done(std::move(*result)); };
    });
}
}  // namespace

ImageDecoder::ImageDecoder(core::Runtime& runtime, int threads) : work_(runtime, threads) {}

void ImageDecoder::decode(std::vector<std::uint8_t> bytes, Done done) {
    decode(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), std::move(done));
}

void ImageDecoder::decode(std::shared_ptr<const std::vector<std::uint8_t>> bytes, Done done) {
    runOn<Bitmap>(work_, std::move(bytes), [](std::span<const std::uint8_t> b) { return decodeImage(b); }, std::move(done));
}

void ImageDecoder::check(std::shared_ptr<const std::vector<std::uint8_t>> bytes, Checked done) {
    runOn<ImageSize>(work_, std::move(bytes), [](std::span<const std::uint8_t> b) { return checkImage(b); }, std::move(done));
}

}  // namespace platform::media
