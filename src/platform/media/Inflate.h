#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/media/MediaError.h"

namespace platform::media {

// Inflates a raw DEFLATE stream (RFC 1951, no zlib or gzip wrapper) in one piece.
//
// Fails with INFLATE_ERROR when the bytes are not a valid stream or the stream ends before its last
// block, and with SIZE_LIMIT as soon as the output would grow past `maxOutput` bytes; nothing of
// the partial output is returned then. Bytes after the end of the stream are ignored.
Result<std::vector<std::uint8_t>> inflateRaw(std::span<const std::uint8_t> input, std::size_t maxOutput);

}  // namespace platform::media
