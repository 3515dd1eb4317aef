#pragma once

#include <cstdint>

namespace platform::json {

// A number from the server in a 32-bit field: the fraction cut and clamped to the field's range,
// so that a larger number reads as the largest value (2^40 points are 2147483647, not a wrapped
// -2147483648) and a smaller one as the smallest; NaN is 0. `toInt` and `toUInt` read this way.
std::int32_t clampInt32(double value);
std::uint32_t clampUInt32(double value);
// The same for 64-bit fields (times in seconds or milliseconds, texts of whole numbers).
std::int64_t clampInt64(double value);

}  // namespace platform::json
