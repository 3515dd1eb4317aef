/*
 * Differs from its sibling tabs only in the caption and colours it gives to the shared
 * ScoreTabButton constructor.
 */
#pragma once

#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabButton.h"
#include "utils/globals/InterfaceColors.h"

namespace zelvo {

// The leaderboard's "FRIENDS" tab.
class FriendsButton : public ScoreTabButton {
public:
    static constexpr const char* CAPTION = "FRIENDS";
    FriendsButton() : ScoreTabButton(CAPTION, InterfaceColors::scoreTabsFriends()) {}
};

}  // namespace zelvo
