/*
 * Supplies the weekly page's view and model by overriding the two factory methods; loading,
 * scrolling and row handling are left to the inherited controller code.
 */
#include "gameViews/PopupWindows/Score/components/Pages/weekly/PageWeeklyController.h"

#include "gameViews/PopupWindows/Score/components/Pages/weekly/PageWeeklyModel.h"
#include "gameViews/PopupWindows/Score/components/Pages/weekly/PageWeeklyView.h"

namespace zelvo {

std::shared_ptr<PageView> PageWeeklyController::createViewInstance() { return std::make_shared<PageWeeklyView>(); }

std::shared_ptr<PageModel> PageWeeklyController::createModelInstance() { return std::make_shared<PageWeeklyModel>(); }

}  // namespace zelvo
