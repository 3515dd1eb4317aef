/*
 * Supplies the daily page's view and model through two factory overrides; whatever calls them gets
 * base-class pointers, and the page's behaviour is inherited from PageAllTimeController.
 */
#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyController.h"

#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyModel.h"
#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyView.h"

namespace zelvo {

std::shared_ptr<PageView> PageDailyController::createViewInstance() { return std::make_shared<PageDailyView>(); }

std::shared_ptr<PageModel> PageDailyController::createModelInstance() { return std::make_shared<PageDailyModel>(); }

}  // namespace zelvo
