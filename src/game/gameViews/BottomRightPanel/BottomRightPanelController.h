#pragma once

#include <memory>

#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"

namespace zelvo {

// The corner panel with the sound and music switches. Here: its model.
class BottomRightPanelController {
public:
    const std::shared_ptr<BottomRightPanelModel>& model() const { return model_; }

private:
    std::shared_ptr<BottomRightPanelModel> model_ = std::make_shared<BottomRightPanelModel>();
};

}  // namespace zelvo
