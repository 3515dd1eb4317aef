#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/json/Json.h"
#include "ui/components/images/ExternalResourceImage.h"

namespace zelvo {

StoreAmuletImg::StoreAmuletImg(const std::string& iconPath, std::int32_t id, bool clickable)
    : id_(id), clickable_(clickable), picture_(std::make_shared<ExternalResourceImage>()) {
    picture_->init(iconPath, true);
    addChild(picture_);
    if (!clickable_) {
        clicked(false);
        touchable(false);
    }
}

void StoreAmuletImg::click() {
    if (!clickable_) return;
    if (auto popups = GameMain::main()->popupWindows())
        popups->createPopub(PopupWindowsController::STORES, platform::json::Json{{"clickAmuletId", id_}});
}

void StoreAmuletImg::dispose() {
    picture_.reset();
    TouchedSprite::dispose();
}

}  // namespace zelvo
