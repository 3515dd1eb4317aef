/*
 * Makes the view and then the model through the virtual factories, and tears both down once. A
 * page whose createModelInstance returns null keeps model_ null, hence the check in dispose.
 */
#include "gameViews/PopupWindows/Score/components/Pages/base/PageController.h"

#include "gameViews/PopupWindows/Score/components/Pages/base/PageModel.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"

namespace zelvo {

PageController::~PageController() = default;

void PageController::init() {
    view_ = createViewInstance();
    model_ = createModelInstance();
}

void PageController::dispose() {
    if (disposed_) return;
    // Set first, so a dispose call that comes back in during the teardown returns at once.
    disposed_ = true;
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    if (model_) model_->dispose();
}

}  // namespace zelvo
