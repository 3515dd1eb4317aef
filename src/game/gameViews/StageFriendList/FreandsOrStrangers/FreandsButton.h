#pragma once

#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersTab.h"

namespace zelvo {

// The tab "FRIENDS" of the friends, in the normal or the tournament skin.
class FreandsButton : public FreandsOrStrangersTab {
public:
    static constexpr const char* LABEL = "FRIENDS";

    explicit FreandsButton(bool tournament = false);
};

}  // namespace zelvo
