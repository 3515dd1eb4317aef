#pragma once

#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"

namespace zelvo {

// The congratulation for bought spins, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes.
class BuyCongratulationSpinsController : public BuyCongratulationController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
