/*
 * Creates the menu's view together with the controller and, on dispose, detaches it from its
 * parent before freeing it.
 */
#include "gameViews/menu/bottom/left/MenuBottomLeftController.h"

#include "gameViews/menu/bottom/left/MenuBottomLeftView.h"

namespace zelvo {

MenuBottomLeftController::MenuBottomLeftController() : view_(std::make_shared<MenuBottomLeftView>()) {}
MenuBottomLeftController::~MenuBottomLeftController() = default;

void MenuBottomLeftController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
