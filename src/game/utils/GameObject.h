#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The base of the spin state machine: an event source whose prints go to the debug trace.
class GameObject : public platform::core::EventDispatcher {
public:
    void printView(const std::string& text, int level = 0);
    void printViewTests(const std::string& text, int level = 0);
};

}  // namespace zelvo
