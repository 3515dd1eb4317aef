#pragma once

#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"

namespace zelvo {

// The congratulation for the x5 offer, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes.
class BuyCongratulationX5Controller : public BuyCongratulationController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
