#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace zelvo {

// The talisman-sent confirmation's view event: "OK" was pressed.
class ConfirmationTalismanEvent : public platform::core::Event {
public:
    static constexpr const char* OK = "ok";

    explicit ConfirmationTalismanEvent(std::string type, bool bubbles = false, std::any data = {})
        : platform::core::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace zelvo
