/*
 * Fixes the caption and the weekly entry of InterfaceColors for a score tab button; all behaviour
 * is inherited.
 */
#pragma once

#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabButton.h"
#include "utils/globals/InterfaceColors.h"

namespace zelvo {

// The leaderboard's "WEEKLY" tab.
class WeeklyButton : public ScoreTabButton {
public:
    static constexpr const char* CAPTION = "WEEKLY";
    WeeklyButton() : ScoreTabButton(CAPTION, InterfaceColors::scoreTabsWeekly()) {}
};

}  // namespace zelvo
