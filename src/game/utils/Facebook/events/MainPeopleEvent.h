#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "main_people" of the friends panel: the tab switched, invitations, silver
// asked for or sent, and the steps of a co-play chain request.
class MainPeopleEvent : public BaseEvent {
public:
    static constexpr const char* FRIENDS = "friends";
    static constexpr const char* OTHER = "other";
    static constexpr const char* INVITE_FRIEND = "invitefriend";
    static constexpr const char* INVITE_FRIEND_FACEBOOK = "invitefriend_facebook";
    static constexpr const char* ASK_SILVER = "asksilver";
    static constexpr const char* SEND_SILVER = "sendsilver";
    static constexpr const char* PLAY_IN_CHAIN = "playinchain";
    static constexpr const char* ACCEPT_CHAIN = "acceptchain";
    static constexpr const char* DECLINE_CHAIN = "declinechain";
    static constexpr const char* CANCEL_CHAIN_REQUEST = "cancel_chain_request";

    MainPeopleEvent() { setEvent("main_people"); }
};

}  // namespace zelvo
