/*
 * Keeps one process-wide count, starting at 0 and raised by one per `recreated()` call.
 */
#include "platform/display/GpuContext.h"

namespace platform::display {

namespace {
std::uint64_t gGeneration = 0;
}  // namespace

std::uint64_t GpuContext::generation() { return gGeneration; }

void GpuContext::recreated() { ++gGeneration; }

}  // namespace platform::display
