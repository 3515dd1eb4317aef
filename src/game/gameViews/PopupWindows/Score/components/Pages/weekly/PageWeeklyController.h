#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeController.h"

namespace zelvo {

// The week's board page: the ranked board behaviour with the week's model and view.
class PageWeeklyController : public PageAllTimeController {
protected:
    std::shared_ptr<PageView> createViewInstance() override;
    std::shared_ptr<PageModel> createModelInstance() override;
};

}  // namespace zelvo
