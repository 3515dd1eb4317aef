#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class cButton;

// The purchase congratulation's model: a window of 317 by 342, centred by the popup base.
class BuyCongratulationModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    // The button's click closes the popup.
    void addButtonClose(cButton& button);
};

}  // namespace zelvo
