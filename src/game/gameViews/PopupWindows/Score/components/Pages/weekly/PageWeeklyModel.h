#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/base/PageModel.h"

namespace zelvo {

// The week's board: command SCORES_WEEKLY, rows `scoresWeekly`, place `by_weekly`; cleared also
// when the page goes.
class PageWeeklyModel : public PageModel {
public:
    PageWeeklyModel();
    void dispose() override;
};

}  // namespace zelvo
