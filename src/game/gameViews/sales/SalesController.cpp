#include "gameViews/sales/SalesController.h"

namespace zelvo {

SalesController::SalesController() : view_(std::make_shared<platform::display::Sprite>()) {}

void SalesController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
