#pragma once

#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelController.h"

namespace zelvo {

// The scroll panel of the strangers list: the friends' panel with the strangers' pager.
class StrangersScrollPanelController : public FreandScrollPanelController {
protected:
    std::shared_ptr<FreandScrollPanelView> createView() override;
    std::shared_ptr<FreandScrollPanelModel> createModel() override;
};

}  // namespace zelvo
