#include "gameViews/tutorial/TutorialController.h"

namespace zelvo {

TutorialController::TutorialController() : view_(std::make_shared<platform::display::Sprite>()) {}

void TutorialController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
