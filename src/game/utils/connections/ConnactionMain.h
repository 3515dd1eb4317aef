#pragma once

#include <cstdint>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The base of the live connection: an event source that keeps the address every connection
// attempt goes to.
class ConnactionMain : public platform::core::EventDispatcher {
public:
    // Stores the address of the live server for the attempts to come.
    ConnactionMain(const std::string& host, std::int32_t port);
    ~ConnactionMain() override = default;

    static const std::string& _host();
    static std::int32_t _port();

protected:
    // Leaves the address as it is.
    ConnactionMain() = default;
};

}  // namespace zelvo
