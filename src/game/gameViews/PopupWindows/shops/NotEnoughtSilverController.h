#pragma once

#include "gameViews/PopupWindows/shops/ConfirnBuyController.h"

namespace zelvo {

// The not-enough-silver window, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes.
class NotEnoughtSilverController : public ConfirnBuyController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
