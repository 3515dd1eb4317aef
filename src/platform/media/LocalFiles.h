#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/MediaError.h"

namespace platform::media {

// Reads a whole file; IO_ERROR (with the system's reason) when it is missing or unreadable.
Result<std::vector<std::uint8_t>> readFile(const std::string& path);

}  // namespace platform::media
