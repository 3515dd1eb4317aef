#include "gameViews/Bonus/BonusGame.h"

#include "gameViews/GameMain.h"

namespace zelvo {

BonusGame::BonusGame() : view_(std::make_shared<platform::display::Sprite>()) {}

void BonusGame::createZelvoReel() {
    ++countRun_;
    if (auto main = GameMain::main()) main->closeZelvoReel();
}

void BonusGame::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
