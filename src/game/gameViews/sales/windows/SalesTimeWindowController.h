#pragma once

#include "gameViews/sales/windows/SalesSimpleWindowController.h"

namespace zelvo {

// The sale offer window with a countdown, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes.
class SalesTimeWindowController : public SalesSimpleWindowController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
