#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"

namespace zelvo {

void BalancingBonusController::initClass(const std::any& obj) {
    ProtoPopupController::initClass(obj);
    closeOnNextTurn();
}

void BalancingBonusController::close() {
    if (closed_) return;
    closed_ = true;
    auto keep = selfAs<BalancingBonusController>();
    removeFromManager();
    if (auto model = GameMain::main()->model()) model->bankruptBonusClose();
}

}  // namespace zelvo
