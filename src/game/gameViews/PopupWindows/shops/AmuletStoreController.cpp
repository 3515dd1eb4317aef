#include "gameViews/PopupWindows/shops/AmuletStoreController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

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

std::shared_ptr<ProtoPopupView> AmuletStoreController::createView() {
    return std::make_shared<BigWindowView>("AMULET STORE");
}

void AmuletStoreController::dispose() {
    if (sAmuletStore == this) sAmuletStore = nullptr;
    BaseWindowController::dispose();
}

}  // namespace zelvo
