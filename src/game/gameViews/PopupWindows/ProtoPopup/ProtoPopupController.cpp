#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void ProtoPopupController::close() {
    if (closed_) return;
    closed_ = true;
    auto keep = sharedSelf(*this);
    dispatchEventWith(CLOSE);
    removeFromManager();
}

void ProtoPopupController::removeFromManager() {
    if (auto main = GameMain::main()) main->popupWindows().dellPopub(this);
}

}  // namespace zelvo
