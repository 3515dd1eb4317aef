#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The base of many component controllers: an event source that builds and owns its component.
// A controller that owns a view, a model or sub-controllers frees them in its own dispose().
class GameController : public platform::core::EventDispatcher {
public:
    void printView(const std::string& /*text*/, int /*level*/ = 0) {}
    void printViewTests(const std::string& /*text*/, int /*level*/ = 0) {}

    // Frees nothing in the base.
    virtual void dispose() {}
};

}  // namespace zelvo
