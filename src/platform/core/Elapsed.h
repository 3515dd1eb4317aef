#pragma once

#include <chrono>
#include <cstdint>

namespace platform::core {

// Nanoseconds on the steady clock since `from`, for the frame's own timing counters.
inline std::uint64_t nanosSince(std::chrono::steady_clock::time_point from) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - from).count());
}

}  // namespace platform::core
