#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"

namespace zelvo {

namespace achiev {
class Chakras;
}

// The achievements page: an empty scroll panel and the grid of the player's opened chakras.
class PageAchievementsView : public PageView {
public:
    void init();
    const std::shared_ptr<achiev::Chakras>& chakras() const { return chakras_; }

    void dispose() override;

private:
    std::shared_ptr<achiev::Chakras> chakras_;
};

}  // namespace zelvo
