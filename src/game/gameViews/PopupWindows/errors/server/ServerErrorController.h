#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The server error window (popup kind ERROR_POPUP), opened with {"message": text}. "Try again"
// closes it and logs in again, which restores the server's balances: there is no hosting page to
// reload the game here.
class ServerErrorController : public ProtoPopupController {
public:
    ServerErrorController();

    void initClass(const std::any& obj = {}) override;
    void dispose() override;

protected:
    // The handler of the view's "close" ("Try again").
    virtual void onTryAgain();

private:
    platform::core::ListenerId viewClose_ = 0;
};

}  // namespace zelvo
