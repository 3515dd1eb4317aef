#include "gameViews/BottomRightPanel/BottomRightPanelController.h"

namespace zelvo {

BottomRightPanelController::BottomRightPanelController() : view_(std::make_shared<platform::display::Sprite>()) {}

void BottomRightPanelController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
