#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"

namespace zelvo {

using Json = platform::json::Json;

// A value object of the game model: it fills itself from a server record and is an event source
// on which other parts of the client listen for its changes.
class IVo : public virtual platform::core::EventDispatcher {
public:
    ~IVo() override = default;
    // Reads a server record; a null (or non-object) record reads nothing.
    virtual void parseServerResponse(const Json& record) = 0;
};

}  // namespace zelvo
