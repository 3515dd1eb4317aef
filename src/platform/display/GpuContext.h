#pragma once

#include <cstdint>

namespace platform::display {

// The GPU context the renderer draws with. When the system takes it away and the renderer
// starts over on a new one, whatever lived only in render targets is gone: `generation()`
// counts those new starts, so that an object keeping pixels in its own render textures knows to
// make them again before it next draws. The renderer's host calls `recreated()`.
class GpuContext {
public:
    static std::uint64_t generation();
    static void recreated();
};

}  // namespace platform::display
