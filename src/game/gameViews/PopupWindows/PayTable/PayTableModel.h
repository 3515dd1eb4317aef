#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "ui/components/buttons/OneShotPress.h"

namespace zelvo {

class BaseButton;

// The pay table window's model: the standard big window; its close button closes the window.
class PayTableModel : public ProtoPopupModel {
public:
    // Keeps the button and closes the window when it is triggered (once).
    void closeButton(const std::shared_ptr<BaseButton>& button);

    void dispose() override;

private:
    OneShotPress close_;
};

}  // namespace zelvo
