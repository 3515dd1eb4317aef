/*
 * Opens, checks and reads one file with POSIX calls, turning each failed call into an error that
 * names the path.
 */
#include "platform/media/LocalFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::media {

namespace {
// Closes the descriptor on each return path of `readFile`; a negative one, from a failed open, is
// left alone.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

Result<std::vector<std::uint8_t>> readFile(const std::string& path, std::size_t limit) {
    auto fail = [&](int err) {
        return MediaError{MediaError::IO_ERROR, "cannot read \"" + path + "\": " + std::strerror(err)};
    };
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (f.fd < 0) return fail(errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return fail(errno);
    // Opening a directory read-only succeeds, so it has to be told apart here.
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    if (!S_ISREG(st.st_mode))
        return MediaError{MediaError::IO_ERROR, "cannot read \"" + path + "\": not a regular file"};
    auto tooLarge = [&] {
        return MediaError{MediaError::SIZE_LIMIT,
                          "cannot read \"" + path + "\": larger than " + std::to_string(limit) + " bytes"};
    };
    // Checked before the reserve below, so that an oversized file costs no memory.
    if (static_cast<std::uint64_t>(st.st_size) > limit) return tooLarge();
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            // A signal broke in before any byte was read; the same read is simply tried again.
            if (errno == EINTR) continue;
            return fail(errno);
        }
        // Zero marks the end of the file, which may come before the size that fstat gave.
        if (n == 0) break;
        // A file that grows while it is read still stops at the limit.
        if (bytes.size() + static_cast<std::size_t>(n) > limit) return tooLarge();
        bytes.insert(bytes.end(), buf, buf + n);
    }
    return bytes;
}

}  // namespace platform::media
