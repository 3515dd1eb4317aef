#include "gameViews/like/LikeProgressController.h"

namespace zelvo {

LikeProgressController::LikeProgressController() : view_(std::make_shared<platform::display::Sprite>()) {}

void LikeProgressController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
