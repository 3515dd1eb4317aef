#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The balancing bonus window. This form has no window and no ceremony: it is collected on the
// next turn of the loop after it opens, and closing it (its Collect) removes it and tells the
// spin state machine that the spin's presentation is over. The free spins are the answer's.
class BalancingBonusController : public ProtoPopupController {
public:
    // Opens with nothing to show and closes itself on the next turn of the loop.
    void initClass(const std::any& obj = {}) override;
    // Removes the window and calls `GameModel::bankruptBonusClose`; announces no "close".
    void close() override;

private:
    bool closed_ = false;
};

}  // namespace zelvo
