/*
 * Feeds the input to zlib piece by piece and grows the output vector until the stream ends, fails
 * or passes the caller's limit. A single loop refills the input and makes room for output, and
 * each break from it leads to the one inflateEnd call. The verdict is kept in `failed` and `error`
 * until zlib's state is released.
 */
#include "platform/media/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

namespace platform::media {

Result<std::vector<std::uint8_t>> inflateRaw(std::span<const std::uint8_t> input, std::size_t maxOutput) {
    z_stream zs{};
    // Negative window bits make zlib expect bare DEFLATE data without header or checksum; 15
    // admits the largest window, 32 KB.
    if (inflateInit2(&zs, -15) != Z_OK) return MediaError{MediaError::INFLATE_ERROR, "inflate could not start"};

    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    // zlib counts in uInt, which can be narrower than size_t, so a longer input goes in over
    // several rounds.
    constexpr std::size_t maxChunk = std::numeric_limits<uInt>::max();
    int rc = Z_OK;
    MediaError error{MediaError::INFLATE_ERROR, "the data ends before the end of the DEFLATE stream"};
    bool failed = false;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && consumed < input.size()) {
            std::size_t n = std::min(maxChunk, input.size() - consumed);
            zs.next_in = const_cast<Bytef*>(input.data() + consumed);
            zs.avail_in = static_cast<uInt>(n);
            consumed += n;
        }
        // Room for one step past the limit, so that an over-limit stream is told from one that fits.
        if (out.size() > maxOutput) {
            error = {MediaError::SIZE_LIMIT, "inflated data larger than " + std::to_string(maxOutput) + " bytes"};
            failed = true;
            break;
        }
        // With a limit of 100000 the first step gets 65536 bytes of room and the second at most
        // 34465, one byte more than may be returned.
        std::size_t room = std::min<std::size_t>({maxOutput + 1 - out.size(), std::size_t{1} << 16, maxChunk});
        std::size_t before = out.size();
        out.resize(before + room);
        zs.next_out = out.data() + before;
        zs.avail_out = static_cast<uInt>(room);
        rc = ::inflate(&zs, Z_NO_FLUSH);
        // Cuts off the part of the room that zlib did not fill, so size() counts real output only.
        out.resize(before + (room - zs.avail_out));
        if (rc == Z_STREAM_END) break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && consumed == input.size()) {
            failed = true;  // no progress possible: the stream is cut short
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            error.text = std::string("corrupt DEFLATE stream: ") + (zs.msg ? zs.msg : "error " + std::to_string(rc));
            failed = true;
            break;
        }
    }
    inflateEnd(&zs);
    // A stream can end exactly on the extra byte, which leaves the loop before its own limit check
    // runs again.
    if (!failed && out.size() > maxOutput) {
        error = {MediaError::SIZE_LIMIT, "inflated data larger than " + std::to_string(maxOutput) + " bytes"};
        failed = true;
    }
    if (failed) return error;
    return out;
}

}  // namespace platform::media
