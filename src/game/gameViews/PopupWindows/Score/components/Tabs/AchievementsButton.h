/*
 * Passes a caption and a colour set to ScoreTabButton, which does all the setup; this class adds
 * no state.
 */
#pragma once

#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabButton.h"
#include "utils/globals/InterfaceColors.h"

namespace zelvo {

// The leaderboard's "ACHIEVEMENTS" tab.
class AchievementsButton : public ScoreTabButton {
public:
    static constexpr const char* CAPTION = "ACHIEVEMENTS";
    AchievementsButton() : ScoreTabButton(CAPTION, InterfaceColors::scoreTabsAchievements()) {}
};

}  // namespace zelvo
