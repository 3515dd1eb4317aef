#pragma once

#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"

namespace zelvo {

// The congratulation of bought free spins (popup kind BUY_SPINS_CONGRATULATION): "You've bought
// <count> spins", the count of the package's first item.
class BuyCongratulationSpinsController : public BuyCongratulationController {
protected:
    void createInfo() override;
};

}  // namespace zelvo
