#pragma once

#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"

namespace zelvo {

// The congratulation of the welcome bonus's x5 purchase (popup kind BUY_X5_CONGRATULATION):
// "You've bought <count> silver", the count of the package's first item as it stands.
class BuyCongratulationX5Controller : public BuyCongratulationController {
protected:
    void createInfo() override;
};

}  // namespace zelvo
