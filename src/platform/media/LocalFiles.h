#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/MediaError.h"

namespace platform::media {

// The most a local read takes by default: the program's largest file (an atlas, a sound) is a
// few megabytes.
constexpr std::size_t MAX_LOCAL_FILE = 64u * 1024 * 1024;

// Reads a whole regular file of at most `limit` bytes. IO_ERROR (with the system's reason) when
// it is missing or unreadable, or is no regular file (a directory, a named pipe, a device: they
// are opened without waiting and never read); SIZE_LIMIT when it is larger than `limit`.
Result<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t limit = MAX_LOCAL_FILE);

}  // namespace platform::media
