#include "gameViews/PopupWindows/shops/SilverShopController.h"

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

namespace {
SilverShopController* sSilverShop = nullptr;
}

SilverShopController::~SilverShopController() {
    if (sSilverShop == this) sSilverShop = nullptr;
}

SilverShopController* SilverShopController::silverShop() { return sSilverShop; }

void SilverShopController::initClass(const std::any& obj) {
    sSilverShop = this;
    BaseWindowController::initClass(obj);
}

void SilverShopController::closePanel() {
    auto keep = shared_from_this();
    close();
}

std::shared_ptr<ProtoPopupView> SilverShopController::createView() { return std::make_shared<BigWindowView>("SILVER SHOP"); }

void SilverShopController::dispose() {
    if (sSilverShop == this) sSilverShop = nullptr;
    BaseWindowController::dispose();
}

}  // namespace zelvo
