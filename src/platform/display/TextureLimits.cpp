/*
 * Keeps one process-wide limit in an atomic, so threads can read and set it at once; relaxed
 * access orders no other memory.
 */
#include "platform/display/TextureLimits.h"

#include <atomic>

namespace platform::display {

namespace {
std::atomic<int>& side() {
    static std::atomic<int> value{MAX_TEXTURE_SIDE_DEFAULT};
    return value;
}
}  // namespace

int maxTextureSide() { return side().load(std::memory_order_relaxed); }

void maxTextureSide(int pixels) { side().store(pixels > 0 ? pixels : MAX_TEXTURE_SIDE_DEFAULT, std::memory_order_relaxed); }

}  // namespace platform::display
