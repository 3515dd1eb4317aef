#include "gameViews/GameMain.h"

#include "utils/connections/SoketConnect.h"

namespace zelvo {

namespace {
std::weak_ptr<GameMain>& registered() {
    static std::weak_ptr<GameMain> value;
    return value;
}
}  // namespace

std::shared_ptr<GameMain> GameMain::main() { return registered().lock(); }

void GameMain::preInit() { registered() = weak_from_this(); }

void GameMain::startSockets() { SoketConnect{}; }

}  // namespace zelvo
