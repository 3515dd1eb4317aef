#include "gameViews/Bonus/BonusGame.h"

#include "gameViews/GameMain.h"

namespace zelvo {

void BonusGame::createZelvoReel() {
    ++countRun_;
    if (auto main = GameMain::main()) main->closeZelvoReel();
}

}  // namespace zelvo
