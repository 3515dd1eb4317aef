#include "gameViews/PopupWindows/PopupWindowsController.h"

#include <algorithm>

namespace zelvo {

void PopupWindowsController::createPopub(const std::string& type, std::any) {
    if (!checkExist(type)) open_.push_back(type);
}

void PopupWindowsController::dellPopub(const std::string& type) {
    auto it = std::find(open_.begin(), open_.end(), type);
    if (it == open_.end()) return;
    open_.erase(it);
    if (open_.empty()) dispatchEventWith(ALL_WINDOW_CLOSED);
}

bool PopupWindowsController::checkExist(const std::string& type) const {
    return std::find(open_.begin(), open_.end(), type) != open_.end();
}

}  // namespace zelvo
