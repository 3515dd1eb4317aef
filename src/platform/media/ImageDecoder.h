#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

private:
    WorkQueue work_;
};

}  // namespace platform::media
