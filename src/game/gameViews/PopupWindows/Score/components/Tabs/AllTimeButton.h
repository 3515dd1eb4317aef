/*
 * Chooses only the caption and colours of its tab; skin, font and layout are set by the
 * ScoreTabButton constructor.
 */
#pragma once

#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabButton.h"
#include "utils/globals/InterfaceColors.h"

namespace zelvo {

// The leaderboard's "ALL TIME" tab.
class AllTimeButton : public ScoreTabButton {
public:
    static constexpr const char* CAPTION = "ALL TIME";
    AllTimeButton() : ScoreTabButton(CAPTION, InterfaceColors::scoreTabsAllTime()) {}
};

}  // namespace zelvo
