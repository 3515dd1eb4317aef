#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class cButton;

// The model of the silver-purchase popups: a window of 317 by 342, centred by the popup base.
class ConfirnBuyModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;

    ConfirnBuyModel();

    // The button's click runs `onClose` (the controller's analytics) and then closes the popup.
    void addButtonClose(cButton& button, std::function<void()> onClose = {});
};

}  // namespace zelvo
