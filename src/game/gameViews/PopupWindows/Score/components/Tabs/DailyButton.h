/*
 * Hands its caption and colour set to the ScoreTabButton constructor, where the rest of the look
 * is fixed.
 */
#pragma once

#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabButton.h"
#include "utils/globals/InterfaceColors.h"

namespace zelvo {

// The leaderboard's "DAILY" tab.
class DailyButton : public ScoreTabButton {
public:
    static constexpr const char* CAPTION = "DAILY";
    DailyButton() : ScoreTabButton(CAPTION, InterfaceColors::scoreTabsDaily()) {}
};

}  // namespace zelvo
