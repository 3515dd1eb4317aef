#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/media/Bitmap.h"
#include "platform/media/CurrentInstance.h"
#include "platform/media/MediaError.h"
#include "platform/media/WorkQueue.h"

namespace platform::media {

// Decodes an encoded picture, PNG or JPEG (the formats the game's pictures come in; others are
// refused), into a premultiplied ARGB bitmap. A picture without alpha comes out opaque. Safe to
// call from any thread.
// A PNG file is read by libpng straight into the bitmap (one copy of the picture while decoding);
// a JPEG file by SDL_image. Fails with DECODE_ERROR (and the reader's reason) on data it cannot
// read, a cut-off file included, and with SIZE_LIMIT on a picture of more than 8192 pixels a side
// or 4096 x 4096 pixels in all.
Result<Bitmap> decodeImage(std::span<const std::uint8_t> bytes);

// Decodes the picture as `decodeImage` does and hands it to `sink` a row at a time, top to bottom
// (premultiplied ARGB, `width` of them), without holding the whole picture where the file allows
// it (a PNG file without interlacing); rows already handed over stand when a later one fails.
using RowSink = std::function<void(int y, const std::uint32_t* row, int width)>;
std::optional<MediaError> decodeImageRows(std::span<const std::uint8_t> bytes, const RowSink& sink);
// `decodeImageRows` over a checked file, at every call; false when it no longer decodes.
std::function<bool(const RowSink&)> rowsFrom(std::shared_ptr<const std::vector<std::uint8_t>> file);

// The pixels of a checked file, decoded anew at every call (none when it no longer decodes, as when
// memory runs short): the source of a picture kept in its file's form until it is drawn.
std::function<std::vector<std::uint32_t>()> pixelsFrom(std::shared_ptr<const std::vector<std::uint8_t>> file);

// A picture's pixels made once ahead of their first need, off the loop thread: the source of a
// texture kept in its file's form (`Texture::fromSource(w, h, PreparedPixels::source(p))`).
// `ImageDecoder::prepare` makes them on the decoder's threads and keeps them deflated (pictures
// of flat colour and transparency shrink tenfold and more); the source's first call takes them
// (an inflating, no decoding) when they came in time, and otherwise makes them itself on its caller's
// thread, cancelling the preparation (what a worker makes afterwards is dropped): the pixels are
// never held twice, nor kept after their first need. Later calls make them anew (a texture
// uploaded again after its GPU texture was lost). `make` runs on a worker and may run on the loop
// thread at the same time: it must only read what nothing changes (`pixelsFrom` does).
class PreparedPixels {
public:
    using Make = std::function<std::vector<std::uint32_t>()>;
    using Rows = std::function<bool(const RowSink&)>;
    explicit PreparedPixels(Make make) : make_(std::move(make)) {}
    // With `rows` (the same picture row by row, as `rowsFrom` reads it), the preparation deflates
    // the rows as they are decoded and never holds the whole picture; `make` still serves a take
    // that comes first. Both run under the same rules.
    PreparedPixels(Make make, Rows rows) : make_(std::move(make)), rows_(std::move(rows)) {}
    ~PreparedPixels();
    PreparedPixels(const PreparedPixels&) = delete;
    PreparedPixels& operator=(const PreparedPixels&) = delete;

    static std::function<std::vector<std::uint32_t>()> source(std::shared_ptr<PreparedPixels> pixels);
    // The prepared pixels once, else pixels made here.
    std::vector<std::uint32_t> take();
    // Whether prepared pixels wait to be taken.
    bool ready() const;
    // Takes of the process that found no prepared pixels and made them on their caller's thread.
    static std::uint64_t misses();
    // Bytes of the process's prepared pixels waiting to be taken (deflated).
    static std::uint64_t heldBytes();

private:
    friend class ImageDecoder;
    enum class State { Idle, Preparing, Ready, Taken };
    bool begin();
    bool cancelled() const;
    void made(std::vector<std::uint32_t> pixels);
    void madeFromRows();
    void keep(class Deflating& packing);

    Make make_;
    Rows rows_;
    mutable std::mutex mutex_;
    State state_ = State::Idle;
    std::vector<std::uint8_t> packed_;  // the pixels, deflated
    std::size_t count_ = 0;             // and how many
};

// Reads a picture as `decodeImage` does, with the same refusals, but keeps no pixels: whether it
// can be decoded, and its size. A PNG file is read row by row through a single row.
struct ImageSize {
    int width = 0;
    int height = 0;
};
Result<ImageSize> checkImage(std::span<const std::uint8_t> bytes);

// Decodes pictures off the loop thread.
//
// `decode` hands the bytes to a worker; `done` runs later on the loop thread with the bitmap or the
// error, never before `decode` returns and never after the decoder is destroyed. Pictures given
// one after another may finish in another order when more than one thread is used.
//
// The decoder made last and still alive is `current()`; the batch loader decodes there.
class ImageDecoder : public CurrentInstance<ImageDecoder> {
public:
    using Done = std::function<void(Result<Bitmap>)>;
    using Checked = std::function<void(Result<ImageSize>)>;

    explicit ImageDecoder(core::Runtime& runtime = core::Runtime::get(), int threads = 2);

    void decode(std::vector<std::uint8_t> bytes, Done done);
    // The same over a file that the caller keeps too (read only, by the worker, until `done`).
    void decode(std::shared_ptr<const std::vector<std::uint8_t>> bytes, Done done);
    // `checkImage` off the loop thread, `done` as for `decode`.
    void check(std::shared_ptr<const std::vector<std::uint8_t>> bytes, Checked done);
    // Makes `pixels` on a worker, ahead of their first need; `ready` runs on the loop thread when
    // that is over, or was cancelled by an earlier take (at once, inside the call, when the pixels
    // were prepared or taken before).
    void prepare(std::shared_ptr<PreparedPixels> pixels, std::function<void()> ready = {});
    // Other picture work on the decoder's threads, as WorkQueue::run (the cutting of an atlas
    // drawn region by region ahead of its first draw).
    void run(WorkQueue::Work work) { work_.run(std::move(work)); }

private:
    WorkQueue work_;
};

}  // namespace platform::media
