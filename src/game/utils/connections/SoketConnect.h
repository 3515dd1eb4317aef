#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zelvo {

class SoketIoClient;

// The holder of the one live connection of the run, and of where it connects: the launch
// parameters "serverNodJSHost" and "serverNodJSPort" replace the defaults until the connection is
// made; later ones do not move it.
class SoketConnect {
public:
    // The built-in live-server host (a setting).
    static constexpr const char* DEFAULT_HOST = "127.0.0.1";
    static constexpr std::int32_t DEFAULT_PORT = 80;

    // Makes the live connection to `host` and `port` unless one was made in this run already.
    SoketConnect();

    static const std::string& host();
    static void host(std::string value);
    static std::int32_t port();
    static void port(std::int32_t value);

    // The live connection; none before the first player record.
    static SoketIoClient* socket();
    // Puts a live connection in place (none removes it): for stand-ins and for the end of a run.
    static void socket(std::shared_ptr<SoketIoClient> connection);
};

}  // namespace zelvo
