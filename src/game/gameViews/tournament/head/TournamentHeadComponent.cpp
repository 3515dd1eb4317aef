#include "gameViews/tournament/head/TournamentHeadComponent.h"

namespace zelvo {

TournamentHeadComponent::TournamentHeadComponent() : view_(std::make_shared<platform::display::Sprite>()) {}

void TournamentHeadComponent::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
