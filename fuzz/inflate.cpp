// Raw inflate with its output limit: the first two bytes give the limit, the rest is the stream.
// The output never exceeds the limit.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/media/Inflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t limit = (static_cast<std::size_t>(data[0]) << 8 | data[1]) * 16;
    const auto result = platform::media::inflateRaw(std::span<const std::uint8_t>(data + 2, size - 2), limit);
    if (result && result.value().size() > limit) __builtin_trap();
    return 0;
}
