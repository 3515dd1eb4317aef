#pragma once

#include "gameViews/StageFriendList/FreandScrollPanel/ScrollArrowButton.h"

namespace zelvo {

// The down arrow below a player list's window: `ScrollArrowButton` with the skins
// `ScrollDownButton` and `ScrollDownTournamentButton`.
class ButtonDown : public ScrollArrowButton {
public:
    ButtonDown();
};

}  // namespace zelvo
