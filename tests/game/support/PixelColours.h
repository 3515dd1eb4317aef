#pragma once
// Colours of drawn pixels compared channel by channel, as the rasteriser rounds them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace zelvo::test {

// Whether the red, green and blue of `got` (0x..RRGGBB) are each within 2 of `want`'s.
inline ::testing::AssertionResult rgbNear(std::uint32_t got, std::uint32_t want) {
    for (int shift : {16, 8, 0}) {
        const int g = static_cast<int>((got >> shift) & 0xFF), w = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(g - w) > 2) {
            std::ostringstream text;
            text << std::hex << "got 0x" << (got & 0xFFFFFF) << ", want 0x" << want;
            return ::testing::AssertionFailure() << text.str();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zelvo::test
