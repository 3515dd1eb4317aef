#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The talisman-sent confirmation, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes.
class ConfirmationTalismanController : public BaseWindowController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
