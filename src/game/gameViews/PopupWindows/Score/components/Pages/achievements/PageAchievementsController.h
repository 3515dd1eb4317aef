#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/base/PageController.h"

namespace zelvo {

// The achievements page: the grid of the player's opened chakras; it has no model and sends
// nothing.
class PageAchievementsController : public PageController {
public:
    void init() override;

protected:
    std::shared_ptr<PageView> createViewInstance() override;
};

}  // namespace zelvo
