#pragma once

#include "gameViews/StageFriendList/FreandScrollPanel/ScrollArrowButton.h"

namespace zelvo {

// The up arrow above a player list's window: `ScrollArrowButton` with the skins
// `ScrollUpButton` and `ScrollUpTournamentButton`.
class ButtonUp : public ScrollArrowButton {
public:
    ButtonUp();
};

}  // namespace zelvo
