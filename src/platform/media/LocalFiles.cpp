#include "platform/media/LocalFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::media {

Result<std::vector<std::uint8_t>> readFile(const std::string& path) {
    auto fail = [&](int err) {
        return MediaError{MediaError::IO_ERROR, "cannot read \"" + path + "\": " + std::strerror(err)};
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return fail(errno);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buf[1 << 16];
    for (;;) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
        bytes.insert(bytes.end(), buf, buf + n);
        if (n < sizeof buf) break;
    }
    // A directory opens on Linux but does not read.
    if (std::ferror(f.get())) return fail(errno ? errno : EIO);
    return bytes;
}

}  // namespace platform::media
