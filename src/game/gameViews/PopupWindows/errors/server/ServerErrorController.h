#pragma once

#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ServerErrorView;

// The server error window (popup kind ERROR_POPUP), opened with {"message": text}. "Try again"
// closes it and logs in again, which restores the server's balances: there is no hosting page to
// reload the game here.
class ServerErrorController : public ProtoPopupController {
public:
    ServerErrorController();

    void initClass(const std::any& obj = {}) override;
    // The message shown ("" without one).
    std::string message() const;
    // "Try again" (the handler of the view's "close"): the window goes and the game logs in again.
    virtual void tryAgain();
    void dispose() override;

protected:
    // The window's view (the payment error window has its own).
    virtual std::shared_ptr<ServerErrorView> createView();

private:
    platform::core::ListenerId viewClose_ = 0;
};

}  // namespace zelvo
