#include "gameViews/TopButtonPanel/TopButtonPanelController.h"

namespace zelvo {

TopButtonPanelController::TopButtonPanelController() : view_(std::make_shared<platform::display::Sprite>()) {}

void TopButtonPanelController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
