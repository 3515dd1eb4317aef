#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The feedback window, in its least form until its own screen lands: a big window with its title
// and a close button, opened with no data; it announces "close" when it closes.
class CFeedbackWindow : public BaseWindowController {
public:
    CFeedbackWindow() { popupType = SYSTEM_TYPE; }

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
