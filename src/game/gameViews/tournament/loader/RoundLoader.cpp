#include "gameViews/tournament/loader/RoundLoader.h"

namespace zelvo {

RoundLoader::RoundLoader() : view_(std::make_shared<platform::display::Sprite>()) {}

void RoundLoader::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
