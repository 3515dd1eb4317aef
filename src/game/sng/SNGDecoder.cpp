/*
 * Inflates the file, checks its layout and passes the pictures to the image decoder, gathering
 * them in an SNGObject. The state of one run lives in a Decoding, which the decoder owns and the
 * picture callbacks hold only weakly. The base picture and the chain of records may finish in
 * either order, so both paths end in finishIfDone. The finished flag lets just one outcome reach
 * the caller.
 */
#include "sng/SNGDecoder.h"

#include <span>
#include <utility>

#include "platform/media/ImageDecoder.h"
#include "platform/media/Inflate.h"
#include "utils/DebugTrace.h"

namespace zelvo {

using platform::media::Bitmap;
using platform::media::ImageDecoder;
using platform::media::MediaError;
using platform::media::Result;

namespace {

constexpr std::size_t HEADER_BYTES = 24;

// The caller must know that four bytes exist at `at`. Bytes 00 00 01 2C give 300. The casts come
// before the shifts because a byte promoted to int could be shifted into the sign bit.
std::uint32_t readBE32(const std::vector<std::uint8_t>& data, std::size_t at) {
    return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 | std::uint32_t(data[at + 2]) << 8 |
           std::uint32_t(data[at + 3]);
}

struct Span {
    std::size_t at = 0, size = 0;
};

// Where the pictures of a file lie, once its whole layout has been found sound.
struct Layout {
    Span base;
    std::vector<Span> records;
};

// The layout of inflated data whose version is right, or false when any length overruns the data
// or a header size breaks a cap.
bool readLayout(const std::vector<std::uint8_t>& data, SNGObject& object, Layout& layout) {
    if (data.size() < HEADER_BYTES) return false;
    object.totalFrames = readBE32(data, 4);
    const std::uint32_t fps = readBE32(data, 8);
    // A rate of 0 keeps the object's default of 20.
    if (fps > 0) object.defaultFps = fps;
    object.width = readBE32(data, 12);
    object.height = readBE32(data, 16);
    const std::size_t baseSize = readBE32(data, 20);
    // Lengths are compared with what is left, never added to `at`, so a huge length can't wrap
    // round. With 100 bytes in all, a base of 60 leaves 16 and passes; one of 70 leaves 6, too few
    // for the offsets.
    std::size_t at = HEADER_BYTES;
    // The base picture and the two offsets after it.
    if (baseSize > data.size() - at || data.size() - at - baseSize < 8) return false;
    layout.base = {at, baseSize};
    at += baseSize;
    object.xOffset = readBE32(data, at);
    object.yOffset = readBE32(data, at + 4);
    at += 8;
    // Summed in 64 bits, as two 32-bit sizes could wrap to a small canvas and pass the caps.
    const std::uint64_t canvasWidth = std::uint64_t(object.width) + object.xOffset;
    const std::uint64_t canvasHeight = std::uint64_t(object.height) + object.yOffset;
    if (canvasWidth == 0 || canvasHeight == 0) return false;
    if (canvasWidth > SNGDecoder::MAX_CANVAS_SIDE || canvasHeight > SNGDecoder::MAX_CANVAS_SIDE) return false;
    if (object.totalFrames > SNGDecoder::MAX_FRAMES) return false;
    // The caps above keep this product within 64 bits. A 512 x 512 canvas takes 1 MiB a frame, so
    // 64 frames pass and 65 are refused.
    if (std::uint64_t(object.totalFrames) * canvasWidth * canvasHeight * 4 > SNGDecoder::MAX_FRAME_BYTES) return false;
    while (at < data.size()) {
        // One to three stray bytes at the end refuse the file. The number of records needn't equal
        // totalFrames.
        if (data.size() - at < 4 || layout.records.size() >= SNGDecoder::MAX_FRAMES) return false;
        const std::size_t size = readBE32(data, at);
        at += 4;
        if (size > data.size() - at) return false;
        layout.records.push_back({at, size});
        at += size;
    }
    return true;
}

}  // namespace

struct SNGDecoder::Decoding : std::enable_shared_from_this<SNGDecoder::Decoding> {
    Callback callback;
    std::shared_ptr<SNGObject> object = std::make_shared<SNGObject>();
    std::vector<std::uint8_t> data;
    Layout layout;
    // Counts the records already decoded, not those asked for, so finishIfDone can compare it with
    // the total.
    std::size_t nextRecord = 0;
    std::uint64_t recordBytes = 0;
    bool baseDone = false;
    bool finished = false;

    void fail(const std::string& text) {
        if (finished) return;
        finished = true;
        // Moved out before the call, so nothing of this object is used after the callback, which
        // may start another decode and free it.
        auto done = std::move(callback);
        callback = nullptr;
        if (done) done(nullptr, text);
    }
    void refusedPicture(const MediaError& error) {
        DebugTrace::write("Error load: " + std::to_string(error.id) + " " + error.text);
        fail(error.text);
    }
    void finishIfDone() {
        if (finished || !baseDone || nextRecord < layout.records.size()) return;
        finished = true;
        data.clear();
        data.shrink_to_fit();
        auto done = std::move(callback);
        callback = nullptr;
        if (done) done(object, "");
    }
    std::vector<std::uint8_t> bytesOf(const Span& span) const {
        return {data.begin() + std::ptrdiff_t(span.at), data.begin() + std::ptrdiff_t(span.at + span.size)};
    }
    // Decodes the picture; `take` gets it while this decoding is still wanted.
    void decodePicture(ImageDecoder& decoder, const Span& span, void (*take)(Decoding&, Bitmap&&)) {
        std::weak_ptr<Decoding> weak = weak_from_this();
        // The bytes are a copy, so `data` may be cleared while the decoder works. A result that
        // comes after a failure, or after the owner dropped this decoding, is ignored.
        decoder.decode(bytesOf(span), [weak, take](Result<Bitmap> result) {
            auto self = weak.lock();
            if (!self || self->finished) return;
            if (!result) self->refusedPicture(result.error());
            else take(*self, std::move(result.value()));
        });
    }
    void start(ImageDecoder& decoder) {
        decodePicture(decoder, layout.base, [](Decoding& d, Bitmap&& bitmap) {
            d.object->firstData = std::make_shared<const Bitmap>(std::move(bitmap));
            d.baseDone = true;
            d.finishIfDone();
        });
        // Without records this returns at once and the base picture alone completes the file.
        decodeNextRecord(decoder);
    }
    void decodeNextRecord(ImageDecoder& decoder) {
        if (nextRecord >= layout.records.size()) return;
        decodePicture(decoder, layout.records[nextRecord], [](Decoding& d, Bitmap&& bitmap) {
            // Records carry their own picture sizes, which the header check can't see, so their
            // total is limited here as they arrive.
            d.recordBytes += std::uint64_t(bitmap.pixels.size()) * 4;
            if (d.recordBytes > MAX_FRAME_BYTES) return d.fail(FILE_NOT_COMPATIBLE);
            d.object->sheetItems.push_back(std::make_shared<const Bitmap>(std::move(bitmap)));
            ++d.nextRecord;
            // The decoder is looked up again for each record, because the one used before may be
            // gone by now.
            if (auto* current = ImageDecoder::current()) d.decodeNextRecord(*current);
            else if (d.nextRecord < d.layout.records.size()) return d.fail(FILE_NOT_COMPATIBLE);
            d.finishIfDone();
        });
    }
};

SNGDecoder::~SNGDecoder() = default;

void SNGDecoder::decode(std::vector<std::uint8_t>& source, Callback callback) {
    // Replacing the old Decoding drops a run still in progress, whose callback then never comes.
    decoding_ = std::make_shared<Decoding>();
    auto& d = *decoding_;
    d.callback = std::move(callback);
    auto inflated = platform::media::inflateRaw(std::span<const std::uint8_t>(source), MAX_INFLATED_BYTES);
    if (!inflated) return d.fail(FILE_NOT_COMPATIBLE);
    source = inflated.value();
    d.data = std::move(inflated.value());
    // Checked before the layout, so another version gets its own message. Data under 4 bytes goes
    // on to readLayout, which refuses it as too short.
    if (d.data.size() >= 4 && readBE32(d.data, 0) != VERSION) return d.fail(VERSION_NOT_COMPATIBLE);
    d.object->version = VERSION;
    if (!readLayout(d.data, *d.object, d.layout)) return d.fail(FILE_NOT_COMPATIBLE);
    auto* decoder = ImageDecoder::current();
    if (!decoder) return d.fail(FILE_NOT_COMPATIBLE);
    d.start(*decoder);
}

}  // namespace zelvo
