#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeView.h"

namespace zelvo {

// The week's board: the all-time view with its own points caption.
class PageWeeklyView : public PageAllTimeView {
protected:
    std::string footerLabel() const override { return "Zelvo for last 7 days"; }
};

}  // namespace zelvo
