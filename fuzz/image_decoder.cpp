// Image decoding (PNG, JPEG and the other formats of the decoder) of arbitrary bytes, and the
// check of a file without its pixels, which must agree with the decoding.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/media/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto bitmap = platform::media::decodeImage(bytes);
    const auto checked = platform::media::checkImage(bytes);
    if (!bitmap) return 0;
    const auto& image = bitmap.value();
    if (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) != image.pixels.size())
        __builtin_trap();
    if (!checked || checked.value().width != image.width || checked.value().height != image.height) __builtin_trap();
    return 0;
}
