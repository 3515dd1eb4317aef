#pragma once

#include <memory>

#include "platform/core/Runtime.h"

namespace zelvo {

// Class-wide state of the effects that lives for the run: it belongs to the runtime whose timers it
// holds, so a new runtime (each test makes its own) starts from a fresh value.
template <class T>
T& runStatics() {
    static std::weak_ptr<void> owner;
    static T value;
    auto* rt = platform::core::Runtime::current();
    if (rt) {
        const auto token = rt->lifeToken().lock();
        if (owner.expired() || owner.lock() != token) {
            value = T{};
            owner = token;
        }
    }
    return value;
}

}  // namespace zelvo
