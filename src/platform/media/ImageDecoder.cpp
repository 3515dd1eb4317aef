#include "platform/media/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <atomic>
#include <csetjmp>
#include <exception>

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
// Why the bytes are not decoded at all; none for a PNG or JPEG file that passes the checks every
// picture passes first.
std::optional<MediaError> refused(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return MediaError{MediaError::DECODE_ERROR, "no image data"};
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return MediaError{MediaError::SIZE_LIMIT, "image data too large"};
    // Only the formats the game's pictures come in are decoded. SDL_image reads many more, some of
    // which take unbounded memory or time on a small hostile file (an SVG reader that leaks on
    // malformed documents; an XCF file of 118 bytes that asks for 17 GB).
    if (isPng(bytes)) return refusedPng(bytes);
    if (isJpeg(bytes)) return refusedJpeg(bytes);
    return MediaError{MediaError::DECODE_ERROR, "cannot decode image: neither PNG nor JPEG"};
}

// A JPEG picture as SDL_image reads it, after the checks; the caller frees it.
Result<SDL_Surface*> loadJpeg(std::span<const std::uint8_t> bytes) {
    // SDL_image sets up its format libraries on first use; do it once, before any thread races.
    static std::once_flag initOnce;
    std::call_once(initOnce, [] { IMG_Init(IMG_INIT_JPG); });
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return decodeError("cannot read image data");
    // The format's own reader, never the probing loader: that one asks every format's detector in
    // turn, whatever type it is given, and a JPEG with "<svg" in its first bytes went to the SVG
    // reader, which leaks on malformed documents.
    SDL_Surface* loaded = IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return decodeError("cannot decode image");
    return loaded;
}

// Reading a PNG file with libpng, in the rows SDL_image would give (8 bits a channel, palettes and
// grey expanded, transparency as alpha) laid out as ARGB8888 words, straight alpha. The rows go
// straight where they are wanted, so that decoding holds one copy of the picture, and a check none.
struct PngReader {
    std::span<const std::uint8_t> data;
    std::size_t at = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
    Bitmap bitmap;
    std::vector<std::uint32_t> scratchRow;
    const RowSink* sink = nullptr;  // rows handed over one at a time, premultiplied

    explicit PngReader(std::span<const std::uint8_t> bytes) : data(bytes) {}
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    static void read(png_structp png, png_bytep out, png_size_t count) {
        auto* self = static_cast<PngReader*>(png_get_io_ptr(png));
        if (self->data.size() - self->at < count) png_error(png, "the file ends inside the picture");
        std::memcpy(out, self->data.data() + self->at, count);
        self->at += count;
    }
    static void fail(png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->error = message ? message : "unreadable";
        png_longjmp(png, 1);
    }
    static void warn(png_structp, png_const_charp) {}
};

void readPngRows(PngReader& r, bool keep, ImageSize& size);

// Reads the PNG file through, into `r.bitmap` when `keep` (else every row into one scratch row,
// for its errors and its size).
std::optional<MediaError> readPng(PngReader& r, bool keep, ImageSize& size) {
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, &PngReader::fail, &PngReader::warn);
    if (!r.png) return MediaError{MediaError::DECODE_ERROR, "cannot decode image: out of memory"};
    r.info = png_create_info_struct(r.png);
    if (!r.info) return MediaError{MediaError::DECODE_ERROR, "cannot decode image: out of memory"};
    // libpng reports a failure by jumping back here; what the reading made lives in `r`.
    if (setjmp(png_jmpbuf(r.png))) return MediaError{MediaError::DECODE_ERROR, "cannot decode image: " + r.error};
    readPngRows(r, keep, size);
    return std::nullopt;
}

void readPngRows(PngReader& r, bool keep, ImageSize& size) {
    png_set_read_fn(r.png, &r, &PngReader::read);
    png_read_info(r.png, r.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(r.png, r.info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    png_set_strip_16(r.png);
    png_set_packing(r.png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(r.png);
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(r.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
    png_set_bgr(r.png);  // B, G, R, A in memory: ARGB8888 words on a little-endian machine
    png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != static_cast<std::size_t>(width) * 4) png_error(r.png, "an unexpected pixel layout");
    size = {static_cast<int>(width), static_cast<int>(height)};
    // Rows handed over as they come need a picture without interlacing, whose rows come once each.
    const bool streamed = r.sink && passes == 1;
    if (keep || (r.sink && !streamed)) {
        r.bitmap = Bitmap(size.width, size.height);
    } else {
        r.scratchRow.resize(width);
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            std::uint32_t* row = r.scratchRow.empty() ? r.bitmap.pixels.data() + static_cast<std::size_t>(y) * width
                                                      : r.scratchRow.data();
            png_read_row(r.png, reinterpret_cast<png_bytep>(row), nullptr);
            if (streamed) {
                SDL_PremultiplyAlpha(size.width, 1, SDL_PIXELFORMAT_ARGB8888, row, size.width * 4,
                                     SDL_PIXELFORMAT_ARGB8888, row, size.width * 4);
                (*r.sink)(static_cast<int>(y), row, size.width);
            }
        }
    }
    png_read_end(r.png, nullptr);
}

// The PNG file read through: its picture when `keep` (an empty one when not), or why not. With a
// sink, rows go there as they are read where the file allows, else the picture is kept.
Result<Bitmap> readPngFile(std::span<const std::uint8_t> bytes, bool keep, ImageSize& size,
                           const RowSink* sink = nullptr) {
    PngReader reader(bytes);
    reader.sink = sink;
    try {
        if (auto failed = readPng(reader, keep, size)) return *failed;
    } catch (const std::bad_alloc&) {
        return MediaError{MediaError::SIZE_LIMIT, "image too large for memory"};
    }
    return std::move(reader.bitmap);
}
}  // namespace

Result<ImageSize> checkImage(std::span<const std::uint8_t> bytes) {
    if (auto no = refused(bytes)) return *no;
    if (isPng(bytes)) {
        ImageSize size;
        auto read = readPngFile(bytes, false, size);
        if (!read.ok()) return read.error();
        return size;
    }
    auto loaded = loadJpeg(bytes);
    if (!loaded.ok()) return loaded.error();
    const ImageSize size{loaded.value()->w, loaded.value()->h};
    SDL_FreeSurface(loaded.value());
    return size;
}

namespace {
// The JPEG's pixels, converted straight into the bitmap (one copy beside SDL's surface).
Result<Bitmap> decodeJpeg(std::span<const std::uint8_t> bytes) {
    auto read = loadJpeg(bytes);
    if (!read.ok()) return read.error();
    SDL_Surface* loaded = read.value();
    Bitmap bitmap;
    try {
        bitmap = Bitmap(loaded->w, loaded->h);
    } catch (const std::bad_alloc&) {
        SDL_FreeSurface(loaded);
        return MediaError{MediaError::SIZE_LIMIT, "image too large for memory"};
    }
    const int rc = bitmap.empty() ? 0
                                  : SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    SDL_FreeSurface(loaded);
    if (rc != 0) return decodeError("cannot convert image");
    return bitmap;
}
}  // namespace

Result<Bitmap> decodeImage(std::span<const std::uint8_t> bytes) {
    if (auto no = refused(bytes)) return *no;
    Bitmap bitmap;
    if (isPng(bytes)) {
        ImageSize size;
        auto read = readPngFile(bytes, true, size);
        if (!read.ok()) return read.error();
        bitmap = std::move(read.value());
    } else {
        auto jpeg = decodeJpeg(bytes);
        if (!jpeg.ok()) return jpeg.error();
        bitmap = std::move(jpeg.value());
    }
    if (!bitmap.empty()) {
        void* px = bitmap.pixels.data();
        const int pitch = bitmap.width * 4;
        if (SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, px, pitch, SDL_PIXELFORMAT_ARGB8888, px,
                                 pitch) != 0)
            return decodeError("cannot premultiply image");
    }
    return bitmap;
}

std::optional<MediaError> decodeImageRows(std::span<const std::uint8_t> bytes, const RowSink& sink) {
    Bitmap whole;
    if (isPng(bytes) && !refused(bytes)) {
        ImageSize size;
        auto read = readPngFile(bytes, false, size, &sink);
        if (!read.ok()) return read.error();
        if (read.value().empty()) return std::nullopt;  // every row went to the sink
        whole = std::move(read.value());
        if (SDL_PremultiplyAlpha(whole.width, whole.height, SDL_PIXELFORMAT_ARGB8888, whole.pixels.data(), whole.width * 4,
                                 SDL_PIXELFORMAT_ARGB8888, whole.pixels.data(), whole.width * 4) != 0)
            return decodeError("cannot premultiply image");
    } else {
        auto decoded = decodeImage(bytes);
        if (!decoded.ok()) return decoded.error();
        whole = std::move(decoded.value());
    }
    for (int y = 0; y < whole.height; ++y) sink(y, whole.pixels.data() + static_cast<std::size_t>(y) * whole.width, whole.width);
    return std::nullopt;
}

std::function<bool(const RowSink&)> rowsFrom(std::shared_ptr<const std::vector<std::uint8_t>> file) {
    return [file = std::move(file)](const RowSink& sink) { return !decodeImageRows(*file, sink); };
}

std::function<std::vector<std::uint32_t>()> pixelsFrom(std::shared_ptr<const std::vector<std::uint8_t>> file) {
    return [file = std::move(file)] {
        auto decoded = decodeImage(*file);
        return decoded.ok() ? std::move(decoded.value().pixels) : std::vector<std::uint32_t>{};
    };
}

// Pixels deflated at zlib's fastest level as they are fed, a row or a whole picture at a time: the
// output grows with what the pixels deflate to, never to the bound of an incompressible picture.
class Deflating {
public:
    Deflating() { ok_ = deflateInit(&z_, 1) == Z_OK; }
    ~Deflating() {
        if (ok_) deflateEnd(&z_);
    }
    Deflating(const Deflating&) = delete;
    Deflating& operator=(const Deflating&) = delete;

    void feed(const std::uint32_t* pixels, std::size_t count) {
        count_ += count;
        run(pixels, count * sizeof(std::uint32_t), Z_NO_FLUSH);
    }
    // What was fed, deflated; none when deflating failed.
    std::vector<std::uint8_t> finish() {
        run(nullptr, 0, Z_FINISH);
        if (!ok_) return {};
        out_.shrink_to_fit();
        return std::move(out_);
    }
    std::size_t count() const { return count_; }

private:
    void run(const void* data, std::size_t bytes, int flush) {
        if (!ok_) return;
        z_.next_in = static_cast<Bytef*>(const_cast<void*>(data));
        z_.avail_in = static_cast<uInt>(bytes);
        constexpr std::size_t kStep = 64 * 1024;
        int rc = Z_OK;
        do {
            const std::size_t used = out_.size();
            out_.resize(used + kStep);
            z_.next_out = out_.data() + used;
            z_.avail_out = static_cast<uInt>(kStep);
            rc = deflate(&z_, flush);
            out_.resize(used + (kStep - z_.avail_out));
            if (rc == Z_STREAM_ERROR) ok_ = false;
        } while (ok_ && (z_.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END)));
    }

    z_stream z_{};
    std::vector<std::uint8_t> out_;
    std::size_t count_ = 0;
    bool ok_ = false;
};

namespace {
std::atomic<std::uint64_t> gPreparedMisses{0};
std::atomic<std::uint64_t> gPreparedBytes{0};

// `count` pixels inflated from `packed`; none when they do not inflate to that.
std::vector<std::uint32_t> inflated(const std::vector<std::uint8_t>& packed, std::size_t count) {
    std::vector<std::uint32_t> out(count);
    uLongf size = static_cast<uLongf>(count * sizeof(std::uint32_t));
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        size != count * sizeof(std::uint32_t))
        return {};
    return out;
}
}  // namespace

PreparedPixels::~PreparedPixels() {
    if (state_ == State::Ready) gPreparedBytes -= packed_.size();
}

std::function<std::vector<std::uint32_t>()> PreparedPixels::source(std::shared_ptr<PreparedPixels> pixels) {
    return [pixels = std::move(pixels)] { return pixels->take(); };
}

std::vector<std::uint32_t> PreparedPixels::take() {
    std::vector<std::uint8_t> packed;
    std::size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_ == State::Ready) {
            gPreparedBytes -= packed_.size();
            packed = std::move(packed_);
            count = count_;
        }
        state_ = State::Taken;
    }
    if (!packed.empty()) {
        auto pixels = inflated(packed, count);
        if (!pixels.empty()) return pixels;
    }
    ++gPreparedMisses;
    return make_ ? make_() : std::vector<std::uint32_t>{};
}

bool PreparedPixels::ready() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Ready;
}

std::uint64_t PreparedPixels::misses() { return gPreparedMisses.load(); }
std::uint64_t PreparedPixels::heldBytes() { return gPreparedBytes.load(); }

bool PreparedPixels::begin() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Idle) return false;
    state_ = State::Preparing;
    return true;
}

bool PreparedPixels::cancelled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ != State::Preparing;
}

void PreparedPixels::made(std::vector<std::uint32_t> pixels) {
    if (pixels.empty()) return;
    Deflating packing;
    packing.feed(pixels.data(), pixels.size());
    std::vector<std::uint32_t>().swap(pixels);
    keep(packing);
}

void PreparedPixels::madeFromRows() {
    // Each row is deflated as the decoder hands it over: the picture is never whole here.
    Deflating packing;
    int width = -1;
    bool even = true;
    const bool read = rows_([&](int, const std::uint32_t* row, int w) {
        if (width < 0) width = w;
        even = even && w == width;
        if (even && !cancelled()) packing.feed(row, static_cast<std::size_t>(w));
    });
    if (read && even) keep(packing);
}

void PreparedPixels::keep(Deflating& packing) {
    const std::size_t count = packing.count();
    std::vector<std::uint8_t> packed = packing.finish();
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Preparing || packed.empty() || count == 0) return;  // taken meanwhile: made by the taker
    packed_ = std::move(packed);
    count_ = count;
    gPreparedBytes += packed_.size();
    state_ = State::Ready;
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

void ImageDecoder::prepare(std::shared_ptr<PreparedPixels> pixels, std::function<void()> ready) {
    if (!pixels || !pixels->begin()) {
        if (ready) ready();
        return;
    }
    work_.run([pixels, ready = std::move(ready)]() -> WorkQueue::Completion {
        // Only the pixels are touched here, never what draws them. A making that fails (memory
        // short) leaves them to be made when needed, and the preparation still ends.
        try {
            if (pixels->cancelled()) {
            } else if (pixels->rows_) {
                pixels->madeFromRows();
            } else if (pixels->make_) {
                pixels->made(pixels->make_());
            }
        } catch (const std::exception&) {
        }
        return [ready] {
            if (ready) ready();
        };
    });
}

void ImageDecoder::check(std::shared_ptr<const std::vector<std::uint8_t>> bytes, Checked done) {
    runOn<ImageSize>(work_, std::move(bytes), [](std::span<const std::uint8_t> b) { return checkImage(b); }, std::move(done));
}

}  // namespace platform::media
