#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/base/PageModel.h"

namespace zelvo {

// The day's board: command SCORES_DAILY, rows `scoresDaily`, place `by_day`; cleared also when
// the page goes.
class PageDailyModel : public PageModel {
public:
    PageDailyModel();
    void dispose() override;
};

}  // namespace zelvo
