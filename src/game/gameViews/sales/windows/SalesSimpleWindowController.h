#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The sale offer window, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes.
class SalesSimpleWindowController : public BaseWindowController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
