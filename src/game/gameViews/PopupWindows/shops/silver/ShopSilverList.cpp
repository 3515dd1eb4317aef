#include "gameViews/PopupWindows/shops/silver/ShopSilverList.h"

#include "gameViews/PopupWindows/shops/silver/ShopSilverItem.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

void ShopSilverList::initSilverList() {
    if (built_) return;
    built_ = true;
    const auto shop = MainServerVars::shop();
    if (!shop) return;
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    std::shared_ptr<StorePackage> first;
    bool chosen = false;
    for (const auto& package : shop->silver()) {
        if (!package) continue;
        auto row = std::make_shared<ShopSilverItem>();
        row->initClass(package);
        row->y(ITEM_HEIGHT * double(items_.size()));
        row->click([weak](std::int32_t id) {
            auto self = std::static_pointer_cast<ShopSilverList>(weak.lock());
            if (self && !self->disposed()) self->select(id);
        });
        addChild(row);
        items_.push_back(row);
        if (!first) first = package;
        if (!chosen && package->owned()) {
            chosen = true;
            select(package->id());
        }
    }
    if (!chosen && first) select(first->id());
}

void ShopSilverList::select(std::int32_t id) {
    selectedId_ = id;
    for (const auto& row : items_) {
        if (row->id() == id) row->selected();
        else row->notSelected();
    }
}

std::shared_ptr<StorePackage> ShopSilverList::selectedPackage() const {
    if (selectedId_ == 0) return nullptr;
    const auto shop = MainServerVars::shop();
    if (!shop) return nullptr;
    for (const auto& package : shop->silver())
        if (package && package->id() == selectedId_) return package;
    return nullptr;
}

void ShopSilverList::dispose() {
    if (disposed()) return;
    for (const auto& row : items_) row->click(nullptr);
    items_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
