#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The out-of-coins window, opened in place of a spin the player cannot pay for (no free spins,
// less silver than the bet). "Buy Coins" and the close button both open the silver shop and then
// close the window, so the shop is on top first; Escape only closes it.
class RunOutOfCoinsController : public ProtoPopupController {
public:
    RunOutOfCoinsController() { popupType = SYSTEM_TYPE; }

    void initClass(const std::any& obj = {}) override;
    void dispose() override;

private:
    // Sends "ranoutofcoins_popup" with the action, opens the silver shop and closes.
    void toShop(const char* action);

    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId buyListener_ = 0;
};

}  // namespace zelvo
