/*
 * Adds purchased spins to the user's counter and then refreshes what depends on it.
 */
#include "utils/payments/responders/BuySpinResponder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/StorePackage.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void BuySpinResponder::grant(const StorePackage& package) {
    auto& user = MainServerVars::user();
    // Held within the counter's range, whatever count the package names.
    const std::int64_t spins = static_cast<std::int64_t>(user.spins()) + firstItem(package)->count();
    // The sum is made in 64 bits so that it cannot wrap before the clamp: 2147483647 held plus 5
    // bought gives 2147483652, stored as 2147483647.
    user.spins(static_cast<std::int32_t>(std::clamp<std::int64_t>(spins, std::numeric_limits<std::int32_t>::min(),
                                                                   std::numeric_limits<std::int32_t>::max())));
    // Runs after the new count is stored; without a main view or model only the cloud check is
    // left out.
    const auto main = GameMain::main();
    if (main && main->model()) main->model()->checkCloud();
    updateSpinsInButtons();
}

const PopupKind& BuySpinResponder::popupKind() const { return PopupWindowsController::BUY_SPINS_CONGRATULATION; }

}  // namespace zelvo
