#pragma once

#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersTab.h"

namespace zelvo {

// The tab "MORE" of the strangers, in the normal or the tournament skin.
class StreangersButton : public FreandsOrStrangersTab {
public:
    static constexpr const char* LABEL = "MORE";

    explicit StreangersButton(bool tournament = false);
};

}  // namespace zelvo
