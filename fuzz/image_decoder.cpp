// Image decoding (PNG, JPEG and the other formats of the decoder) of arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/media/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bitmap = platform::media::decodeImage(std::span<const std::uint8_t>(data, size));
    if (!bitmap) return 0;
    const auto& image = bitmap.value();
    if (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) != image.pixels.size())
        __builtin_trap();
    return 0;
}
