#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void BalancingBonusController::close() {
    if (closed_) return;
    closed_ = true;
    auto keep = sharedSelf(*this);
    removeFromManager();
    if (auto main = GameMain::main())
        if (auto model = main->model()) model->bankruptBonusClose();
}

}  // namespace zelvo
