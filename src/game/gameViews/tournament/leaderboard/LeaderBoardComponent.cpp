#include "gameViews/tournament/leaderboard/LeaderBoardComponent.h"

namespace zelvo {

LeaderBoardComponent::LeaderBoardComponent() : view_(std::make_shared<platform::display::Sprite>()) {}

void LeaderBoardComponent::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
