#include "utils/payments/responders/BuySpinResponder.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/StorePackage.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void BuySpinResponder::grant(const StorePackage& package) {
    auto& user = MainServerVars::user();
    user.spins(user.spins() + firstItem(package)->count());
    const auto main = GameMain::main();
    if (main && main->model()) main->model()->checkCloud();
    updateSpinsInButtons();
}

const PopupKind& BuySpinResponder::popupKind() const { return PopupWindowsController::BUY_SPINS_CONGRATULATION; }

}  // namespace zelvo
