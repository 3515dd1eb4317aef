#include "gameViews/Bonus/BonusGame.h"

#include "gameViews/GameMain.h"
#include "gameViews/barrel/BarrelSounds.h"

namespace zelvo {

void BonusGame::createZelvoReel() {
    ++countRun_;
    if (auto main = GameMain::main()) main->closeZelvoReel();
}

void BonusGame::dellZelvoReel() {
    closeWheel();
    if (auto* sounds = barrel_sounds::service()) sounds->controlledVolume(EmbdedSounds::ZELVO_CUE, 100);
}

}  // namespace zelvo
