#include "gameViews/GameMain.h"

#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/SoketConnect.h"

namespace zelvo {

namespace {
std::weak_ptr<GameMain>& registered() {
    static std::weak_ptr<GameMain> value;
    return value;
}
}  // namespace

std::shared_ptr<GameMain> GameMain::main() { return registered().lock(); }

void GameMain::preInit() { registered() = weak_from_this(); }

void GameMain::initClass() {
    if (model_) return;
    model_ = std::make_shared<GameModel>();
    model_->init();
}

PopupWindowsController& GameMain::popupWindows() {
    if (!popupWindows_) popupWindows_ = std::make_shared<PopupWindowsController>();
    return *popupWindows_;
}

void GameMain::startRotation(double direction_of_rotation, int, int startLine) {
    if (!GameStorage::getInstance().playerStorage()->current() || !model_) return;
    model_->barrelStartRotation(direction_of_rotation, startLine);
}

void GameMain::startSockets() { SoketConnect{}; }

}  // namespace zelvo
