/*
 * Builds the list from its records and routes a tap by the record's content: the link first, then
 * the popup kind. TRIGGERED follows even when nothing opened. Both `init` and `dispose` go through
 * `release`, so the list can be filled again.
 */
#include "gameViews/menu/bottom/left/MenuComponent.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/device/DeviceInfo.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void MenuComponent::init(std::vector<MenuItemData> items) {
    release();
    _items = std::move(items);
    background_ = MainTextureUI::Scale9ImageByName(MainTextureUI::PEOPLE_POPUP);
    if (background_) addChild(background_);
    const std::size_t n = _items.size();
    for (std::size_t i = 0; i < n; ++i) {
        int position = RectangleDrawer::ROUND_TYPE_CENTER;
        if (i == 0) position = RectangleDrawer::ROUND_TYPE_TOP;
        else if (i == 2 && n > 2) position = RectangleDrawer::ROUND_TYPE_BOTTOM;
        auto item = std::make_shared<MenuItem>(position, _items[i]);
        // The listener keeps the index and looks the record up at tap time. Its id takes the same
        // index in `tapped_` as the item takes in `items_`, which `release` relies on.
        tapped_.push_back(item->addEventListener(MenuItem::TRIGGERED, [this, i] { itemTapped(_items[i]); }));
        item->label(_items[i].title);
        item->x(ITEM_X);
        // Three items start at y = 5, 64 and 123.
        item->y(ITEM_STEP * double(i) + ITEM_Y);
        addChild(item);
        items_.push_back(item);
    }
}

// The record comes by value, so it stays valid even if the list is refilled while the tap is
// handled.
void MenuComponent::itemTapped(MenuItemData record) {
    if (!record.link.empty()) {
        if (!platform::device::openUrl(record.link)) DebugTrace::write("menu: the browser did not open " + record.link);
    } else if (record.window) {
        if (auto popups = GameMain::main()->popupWindows()) popups->createPopub(*record.window);
    }
    dispatchEventWith(TRIGGERED);
}

void MenuComponent::release() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->removeEventListener(tapped_[i]);
        items_[i]->removeFromParent();
        items_[i]->dispose();
    }
    items_.clear();
    tapped_.clear();
    if (background_) background_->removeFromParent(true);
    background_.reset();
}

void MenuComponent::dispose() {
    release();
    Sprite::dispose();
}

}  // namespace zelvo
