#pragma once

#include <memory>

#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "gameViews/ViewController.h"

namespace zelvo {

// The corner panel with the sound and music switches, in its least form until it lands: an empty
// view and its model.
class BottomRightPanelController : public ViewController {
public:
    void initClass() {}
    const std::shared_ptr<BottomRightPanelModel>& model() const { return model_; }

private:
    std::shared_ptr<BottomRightPanelModel> model_ = std::make_shared<BottomRightPanelModel>();
};

}  // namespace zelvo
