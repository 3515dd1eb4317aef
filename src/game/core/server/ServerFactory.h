#pragma once

#include <memory>
#include <string>

#include "core/server/IServerRequest.h"
#include "core/server/RequestPreset.h"

namespace zelvo {

// Makes the requests of the preset route. One for the run, reached through `getInstance()`.
class ServerFactory {
public:
    // The one kind of request: JSON over HTTP.
    static constexpr const char* JSON_REQUEST = "json";

    static ServerFactory& getInstance();

    // Fails with std::logic_error once the single factory exists.
    ServerFactory();
    ServerFactory(const ServerFactory&) = delete;
    ServerFactory& operator=(const ServerFactory&) = delete;

    // A request made from the preset, ready to be completed and started; none without a preset
    // or for a preset without `url`. A preset's handler is made afresh for each request.
    std::shared_ptr<IServerRequest> createByPreset(const RequestPreset* preset) const;
    std::shared_ptr<IServerRequest> createByPreset(const RequestPreset& preset) const {
        return createByPreset(&preset);
    }
    // A new, empty request; every type (also "" and unknown ones) gives the JSON request.
    std::shared_ptr<IServerRequest> create(const std::string& type = JSON_REQUEST) const;
};

}  // namespace zelvo
