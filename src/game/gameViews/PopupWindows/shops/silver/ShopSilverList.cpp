/*
 * Shows the silver packages as rows that exist just while they are near the visible band.
 * `initSilverList` copies the catalogue into `packages_`, adds a slot for each package and picks
 * the starting selection; `BandRows` then gets its rows from `makeRow` and returns them to
 * `freeRow`. The selection is kept as an id, so it outlives the rows. `items_` mirrors the built
 * rows and is refreshed after each band change, because `select` walks it.
 */
#include "gameViews/PopupWindows/shops/silver/ShopSilverList.h"

#include "gameViews/PopupWindows/shops/silver/ShopSilverItem.h"
#include "ui/components/list/BandRows.h"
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
    // `rows_` belongs to this list and stores both callbacks, so they hold it weakly to avoid a
    // cycle.
    const auto self = [weak] {
        auto list = std::static_pointer_cast<ShopSilverList>(weak.lock());
        return list && !list->disposed() ? list : nullptr;
    };
    rows_ = std::make_shared<BandRows>(
        [self](int index) -> std::shared_ptr<platform::display::DisplayObject> {
            auto list = self();
            return list ? list->makeRow(index) : nullptr;
        },
        [self](int, const std::shared_ptr<platform::display::DisplayObject>& row) {
            if (auto list = self()) list->freeRow(row);
        });
    rows_->crossSize(ShopSilverItem::WIDTH);
    rows_->margin(ITEM_HEIGHT);
    addChild(rows_);
    std::shared_ptr<StorePackage> first;
    bool chosen = false;
    for (const auto& package : shop->silver()) {
        if (!package) continue;
        // The size before the push is the new row's index: the third package lands at 87 x 2 =
        // 174. Null packages are skipped before this, so slots and `packages_` stay aligned.
        rows_->addSlot(ITEM_HEIGHT * double(packages_.size()), ITEM_HEIGHT);
        packages_.push_back(package);
        if (!first) first = package;
        if (!chosen && package->owned()) {
            chosen = true;
            selectedId_ = package->id();
        }
    }
    if (!chosen && first) selectedId_ = first->id();
    // Comes after the selection is settled, since `makeRow` reads `selectedId_` for each row it
    // builds.
    showBand(0, FIRST_BAND);
}

std::shared_ptr<ShopSilverItem> ShopSilverList::makeRow(int index) {
    if (index < 0 || index >= count()) return nullptr;
    auto row = std::make_shared<ShopSilverItem>();
    row->initClass(packages_[std::size_t(index)]);
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    row->click([weak](std::int32_t id) {
        auto self = std::static_pointer_cast<ShopSilverList>(weak.lock());
        if (self && !self->disposed()) self->select(id);
    });
    if (row->id() == selectedId_) row->selected();
    else row->notSelected();
    return row;
}

// The click is detached before disposal so a freed row cannot change the selection. `row` must not
// be null.
void ShopSilverList::freeRow(const std::shared_ptr<platform::display::DisplayObject>& row) {
    if (auto item = std::dynamic_pointer_cast<ShopSilverItem>(row)) item->click(nullptr);
    row->dispose();
}

void ShopSilverList::showBand(double top, double bottom) {
    if (!rows_) return;
    rows_->showBand(top, bottom);
    collectItems();
}

void ShopSilverList::collectItems() {
    items_.clear();
    if (!rows_) return;
    for (const auto& [index, row] : rows_->built())
        if (auto item = std::dynamic_pointer_cast<ShopSilverItem>(row)) items_.push_back(item);
}

// Touches built rows only; the others pick up `selectedId_` in `makeRow`. An id that matches no
// built row turns all of them off.
void ShopSilverList::select(std::int32_t id) {
    selectedId_ = id;
    for (const auto& row : items_) {
        if (row->id() == id) row->selected();
        else row->notSelected();
    }
}

// Searches the current catalogue, not the copy in `packages_`, so a package since removed gives
// null. Id 0 means nothing is selected.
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
    items_.clear();
    // Done before `Sprite::dispose`, so a `freeRow` call made while the rows go down still gets
    // past the `disposed()` check.
    if (rows_) {
        rows_->removeFromParent();
        rows_->dispose();
    }
    rows_.reset();
    packages_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
