#include "gameViews/StageFriendList/StageFreandsController.h"

namespace zelvo {

StageFreandsController::StageFreandsController() : view_(std::make_shared<platform::display::Sprite>()) {}

void StageFreandsController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
