#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

class BandRows;
class ShopSilverItem;
class StorePackage;

// The silver shop's rows, one per package of the silver catalogue in its order, row n at
// 87 x n. It preselects the first package the player owns, else the first package; exactly one
// row shows its radio mark on while the catalogue is not empty. Only the rows within a row of
// the visible band (`showBand`, the shop's scroll panel; at first the panel's height from the
// top) are built; a row built later shows the selection as it stands.
class ShopSilverList : public platform::display::Sprite {
public:
    static constexpr double ITEM_HEIGHT = 87;
    static constexpr double FIRST_BAND = 350;

    // Builds the rows from the catalogue (once).
    void initSilverList();

    // The catalogue's package with the selected id, or null (none selected, or not in the
    // catalogue any more).
    std::shared_ptr<StorePackage> selectedPackage() const;
    std::int32_t selectedId() const { return selectedId_; }
    // Selects the package with that id: its row shows its mark on, every other row off.
    void select(std::int32_t id);
    // Builds the rows near the band [top, bottom) of the list and frees the others.
    void showBand(double top, double bottom);

    // The rows, one per package.
    int count() const { return int(packages_.size()); }
    // The rows built now, in row order.
    const std::vector<std::shared_ptr<ShopSilverItem>>& items() const { return items_; }

    void dispose() override;

private:
    std::shared_ptr<ShopSilverItem> makeRow(int index);
    void freeRow(const std::shared_ptr<platform::display::DisplayObject>& row);
    void collectItems();

    std::vector<std::shared_ptr<StorePackage>> packages_;
    std::shared_ptr<BandRows> rows_;
    std::vector<std::shared_ptr<ShopSilverItem>> items_;
    std::int32_t selectedId_ = 0;
    bool built_ = false;
};

}  // namespace zelvo
