#pragma once

#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"

namespace zelvo {

// The payment error window, a server error window of its own kind, opened by the payment roads
// with {"message": "Cannot complete<br>your request."}. Its own behaviour comes with the payments.
class PaymentsErrorController : public ServerErrorController {};

}  // namespace zelvo
