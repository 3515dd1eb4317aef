#pragma once

#include <any>
#include <string>

#include "platform/core/Event.h"

namespace zelvo {

// The events by which the send-talisman window asks for a send, with the selected row (a
// `std::shared_ptr<IScrollItemRender>`) as data.
class SendGiftEvents : public platform::core::Event {
public:
    // A receiver of the in-game list.
    static constexpr const char* SEND_REQUEST = "send_request";
    // A receiver of the invitable list.
    static constexpr const char* SEND_REQUEST_NOT_IN_GAME = "send_request_not_in_game";

    explicit SendGiftEvents(std::string type, bool bubbles = false, std::any data = {})
        : platform::core::Event(std::move(type), bubbles, std::move(data)) {}
};

}  // namespace zelvo
