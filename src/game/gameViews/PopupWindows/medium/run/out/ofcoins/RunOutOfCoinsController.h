#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

// The out-of-coins window. This form has no window and leads to no shop: it closes itself on the
// next turn of the loop after it opens (announcing "close" and removing itself), so that nothing
// waits for a window nobody can see.
class RunOutOfCoinsController : public ProtoPopupController {
public:
    void initClass(const std::any& obj = {}) override {
        ProtoPopupController::initClass(obj);
        closeOnNextTurn();
    }
};

}  // namespace zelvo
