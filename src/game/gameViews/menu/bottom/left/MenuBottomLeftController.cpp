#include "gameViews/menu/bottom/left/MenuBottomLeftController.h"

namespace zelvo {

MenuBottomLeftController::MenuBottomLeftController() : view_(std::make_shared<platform::display::Sprite>()) {}

void MenuBottomLeftController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
