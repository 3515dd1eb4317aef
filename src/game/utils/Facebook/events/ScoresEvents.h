#pragma once

#include "utils/Facebook/events/BaseEvent.h"

namespace zelvo {

// The analytics event "scores_popup" of the leaderboard window: a page switched to, or a friend
// invited from it.
class ScoresEvents : public BaseEvent {
public:
    static constexpr const char* INVITE_FRIEND = "invitefriend";
    static constexpr const char* DAILY = "daily";
    static constexpr const char* WEEKLY = "weekly";
    static constexpr const char* ALL = "all";
    static constexpr const char* FRIENDS = "friends";
    static constexpr const char* ACHIEVEMENTS = "achievements";

    ScoresEvents() { setEvent("scores_popup"); }
};

}  // namespace zelvo
