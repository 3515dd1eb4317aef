#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "chain" of the co-play chain: a request and its time-out, the chat and
// its pinning, the in-chain popup and its silver buttons, an invitation accepted or declined.
class ChainEvent : public BaseEvent {
public:
    static constexpr const char* REQUEST = "request";
    static constexpr const char* TIMEOUT_REQUEST = "timeout_request";
    static constexpr const char* CHAT = "chat";
    static constexpr const char* PINNED = "pinned";
    static constexpr const char* UNPINNED = "unpinned";
    static constexpr const char* INFO_POPUP = "info_popup";
    static constexpr const char* ASK_SILVER = "ask_silver";
    static constexpr const char* SEND_SILVER = "send_silver";
    static constexpr const char* ACCEPT = "accept";
    static constexpr const char* DECLINE = "decline";

    ChainEvent() { setEvent("chain"); }
};

}  // namespace zelvo
