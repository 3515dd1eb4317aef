/*
 * Runs the base init first, because that is what fills view_ through createViewInstance; only then
 * can the view build its own content.
 */
#include "gameViews/PopupWindows/Score/components/Pages/achievements/PageAchievementsController.h"

#include "gameViews/PopupWindows/Score/components/Pages/achievements/PageAchievementsView.h"

namespace zelvo {

void PageAchievementsController::init() {
    PageController::init();
    if (auto* view = dynamic_cast<PageAchievementsView*>(view_.get())) view->init();
}

std::shared_ptr<PageView> PageAchievementsController::createViewInstance() {
    return std::make_shared<PageAchievementsView>();
}

}  // namespace zelvo
