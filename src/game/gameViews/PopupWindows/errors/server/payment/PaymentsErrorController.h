#pragma once

#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"

namespace zelvo {

// The payment error window, a server error window of its own kind, opened by the store payment
// roads with {"message": "Cannot complete<br>your request."}. "Close" only closes it: the
// purchase failed, and nothing calls for a new login.
class PaymentsErrorController : public ServerErrorController {
public:
    void tryAgain() override;

protected:
    std::shared_ptr<ServerErrorView> createView() override;
};

}  // namespace zelvo
