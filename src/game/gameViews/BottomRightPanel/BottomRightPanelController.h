#pragma once

#include <memory>

#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The corner panel with the sound and music switches, in its least form until it lands: an empty
// view and its model.
class BottomRightPanelController : public GameController {
public:
    BottomRightPanelController();

    void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }
    const std::shared_ptr<BottomRightPanelModel>& model() const { return model_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
    std::shared_ptr<BottomRightPanelModel> model_ = std::make_shared<BottomRightPanelModel>();
};

}  // namespace zelvo
