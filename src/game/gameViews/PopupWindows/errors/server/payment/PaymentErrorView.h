#pragma once

#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"

namespace zelvo {

// The payment error window: the server error window whose one button reads "Close".
class PaymentErrorView : public ServerErrorView {
public:
    static constexpr const char* BTN_REFRESH_TITLE = "Close";

protected:
    std::string buttonTitle() const override { return BTN_REFRESH_TITLE; }
};

}  // namespace zelvo
