#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

// The out-of-coins window's model: centred as a window of 317 by 342; "message_02" sounds when
// the window is built.
class RunOutOfCoinsModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
};

}  // namespace zelvo
