#pragma once

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

// The server error window's model: a medium window of 317 by 342.
class ServerErrorModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
};

}  // namespace zelvo
