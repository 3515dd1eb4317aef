#pragma once

#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// The live connection to the game's live server. Here: its sender, the road of every outgoing
// live event; the connection itself, its reconnection and its registry of incoming events
// grow around it.
class SoketIoClient {
public:
    SoketIoClient() = default;
    SoketIoClient(const SoketIoClient&) = delete;
    SoketIoClient& operator=(const SoketIoClient&) = delete;
    virtual ~SoketIoClient() = default;

    // Sends the event `type` with `obj` as its one argument, in JSON text.
    virtual void sendRequest(const std::string& type, const platform::json::Json& obj);
};

}  // namespace zelvo
