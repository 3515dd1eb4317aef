/*
 * Places one spinner at the stage centre and starts it; it sits in this class's own `spinner_`,
 * apart from the base's.
 */
#include "gameViews/login/state/LoadingState.h"

#include "ui/components/loading/ZelvoLoading.h"

namespace zelvo {

void LoadingState::init() {
    spinner_ = std::make_shared<ZelvoLoading>();
    spinner_->x(centreX());
    spinner_->y(centreY());
    addChild(spinner_);
    spinner_->start();
}

}  // namespace zelvo
