#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class BaseButton;

// The pay table window's model: the standard big window; its close button closes the window.
class PayTableModel : public ProtoPopupModel {
public:
    // Keeps the button and closes the window when it is triggered (once).
    void closeButton(const std::shared_ptr<BaseButton>& button);

    void dispose() override;

private:
    std::shared_ptr<BaseButton> closeButton_;
    platform::core::ListenerId closeListener_ = 0;
};

}  // namespace zelvo
