#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/base/PageModel.h"

namespace zelvo {

// The all-time board: command SCORES_ALL_TIME, rows `scoresAllTime`, place `by_all_time`.
class PageAllTimeModel : public PageModel {
public:
    PageAllTimeModel();

};

}  // namespace zelvo
