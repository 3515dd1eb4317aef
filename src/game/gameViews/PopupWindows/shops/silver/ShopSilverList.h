#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

class ShopSilverItem;
class StorePackage;

// The silver shop's rows, one per package of the silver catalogue in its order, row n at
// 87 x n. It preselects the first package the player owns, else the first package; exactly one
// row shows its radio mark on while the catalogue is not empty.
class ShopSilverList : public platform::display::Sprite {
public:
    static constexpr double ITEM_HEIGHT = 87;

    // Builds the rows from the catalogue (once).
    void initSilverList();

    // The catalogue's package with the selected id, or null (none selected, or not in the
    // catalogue any more).
    std::shared_ptr<StorePackage> selectedPackage() const;
    std::int32_t selectedId() const { return selectedId_; }
    // Selects the package with that id: its row shows its mark on, every other row off.
    void select(std::int32_t id);

    const std::vector<std::shared_ptr<ShopSilverItem>>& items() const { return items_; }

    void dispose() override;

private:
    std::vector<std::shared_ptr<ShopSilverItem>> items_;
    std::int32_t selectedId_ = 0;
    bool built_ = false;
};

}  // namespace zelvo
