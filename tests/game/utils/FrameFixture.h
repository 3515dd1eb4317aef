#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Runtime.h"
#include "platform/display/Director.h"

namespace zelvo::test {

// A display framework on the virtual clock, moved on by whole display frames.
class FrameFixture : public ::testing::Test {
protected:
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};

    void frames(int n) {
        const std::int64_t target = rt.frameCount() + n;
        while (rt.frameCount() < target) rt.advance(1);
    }
};

}  // namespace zelvo::test
