#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeController.h"

namespace zelvo {

// The day's board page: the ranked board behaviour with the day's model and view.
class PageDailyController : public PageAllTimeController {
protected:
    std::shared_ptr<PageView> createViewInstance() override;
    std::shared_ptr<PageModel> createModelInstance() override;
};

}  // namespace zelvo
