#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The silver shop, in its least form until its own screen lands: a big window with its title
// and a close button; it announces "close" when it closes. While it is open it is reachable as
// `silverShop`, so that the purchase congratulation's "Back to game" can close it too.
class SilverShopController : public BaseWindowController {
public:
    ~SilverShopController() override;

    // The open silver shop, or null while none is open.
    static SilverShopController* silverShop();

    void initClass(const std::any& obj = {}) override;
    // Closes the shop (without the analytics of its close button).
    virtual void closePanel();
    void dispose() override;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
