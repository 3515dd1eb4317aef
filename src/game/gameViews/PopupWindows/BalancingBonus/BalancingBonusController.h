#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The balancing bonus window. This form has no window and no ceremony: closing it (its
// Collect) removes it and tells the spin state machine that the spin's presentation is over.
class BalancingBonusController : public ProtoPopupController {
public:
    // Removes the window and calls `GameModel::bankruptBonusClose`; announces no "close".
    void close() override;

private:
    bool closed_ = false;
};

}  // namespace zelvo
