#include "gameViews/PopupWindows/shops/AmuletStoreController.h"

namespace zelvo {

namespace {
AmuletStoreController* sAmuletStore = nullptr;
}

AmuletStoreController::AmuletStoreController() { sAmuletStore = this; }

AmuletStoreController::~AmuletStoreController() {
    if (sAmuletStore == this) sAmuletStore = nullptr;
}

AmuletStoreController* AmuletStoreController::amuletStore() { return sAmuletStore; }

void AmuletStoreController::timeIsOver(std::int32_t /*id*/) {}

}  // namespace zelvo
