#include "gameViews/TopRightPanel/TopRightPanelController.h"

namespace zelvo {

TopRightPanelController::TopRightPanelController() : view_(std::make_shared<platform::display::Sprite>()) {}

void TopRightPanelController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
