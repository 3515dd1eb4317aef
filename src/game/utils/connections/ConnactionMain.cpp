/*
 * Keeps one host and port for the whole process, written by the two-argument constructor and read
 * through the static getters.
 */
#include "utils/connections/ConnactionMain.h"

namespace zelvo {

namespace {
struct Address {
    std::string host;
    std::int32_t port = 0;
};
Address& address() {
    // Until that constructor runs, the host is empty and the port 0.
    static Address value;
    return value;
}
}  // namespace

ConnactionMain::ConnactionMain(const std::string& host, std::int32_t port) {
    address().host = host;
    address().port = port;
}

const std::string& ConnactionMain::_host() { return address().host; }
std::int32_t ConnactionMain::_port() { return address().port; }

}  // namespace zelvo
