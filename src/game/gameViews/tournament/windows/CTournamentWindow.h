#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The tournaments window, in its least form until its own screen lands: a big window with its
// title and a close button; its data ({selected: the tab}) is kept. It announces "close" when it
// closes.
class CTournamentWindow : public BaseWindowController {
protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
