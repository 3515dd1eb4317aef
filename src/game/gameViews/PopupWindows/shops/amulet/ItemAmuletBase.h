#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}  // namespace platform::display

namespace zelvo {

class AmuletStateOwned;
class StoreAmuletImg;
class StorePackage;

// One column of the amulet store, 160 by 290: the amulet's picture, name and description with the
// divider at its right edge, and over them the state that fits the amulet's type and what the
// player holds (owned, locked, buy, timed buy, running timer, good-zelvo). The package is shared
// with the store's catalogue: the column changes its count in place. A package without items
// shows its fixed content only, as one whose first item is of a type outside 1..3.
//
// A state that is replaced, and a column taken out of the store, may be the very object whose
// button or timer handler is running: they leave the display at once and are freed on the next
// turn of the loop, after that handler has returned.
class ItemAmuletBase : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 160;
    static constexpr double HEIGHT = 290;

    void initClass(const std::shared_ptr<StorePackage>& package);
    // One copy more, then the state is rebuilt.
    void UpdateByState();
    // One copy fewer, then the state is rebuilt.
    void RemoveUsedAmulet();
    // Re-checks the worn mark of an owned state; nothing for the other states.
    void updateActivation();

    std::int32_t id() const { return id_; }
    // The amulet id (the first item's id), -1 for a package without items.
    std::int32_t item_id() const { return itemId_; }
    // Whether the package has a first item, the amulet the hooks look for.
    bool hasItem() const { return hasItem_; }

    const std::shared_ptr<StorePackage>& package() const { return package_; }
    const std::shared_ptr<platform::display::DisplayObject>& state() const { return state_; }
    const std::shared_ptr<AmuletStateOwned>& ownedState() const { return owned_; }
    const std::shared_ptr<platform::display::Sprite>& highlightLayer() const { return highlight_; }
    const std::shared_ptr<StoreAmuletImg>& picture() const { return picture_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& descriptionText() const { return description_; }

    // Frees the object on the next turn of the loop (at once when there is no loop).
    static void disposeLater(const std::shared_ptr<platform::display::DisplayObject>& object);

    void dispose() override;

private:
    void createState();
    void removeState();

    std::shared_ptr<StorePackage> package_;
    std::int32_t id_ = 0;
    std::int32_t itemId_ = -1;
    bool hasItem_ = false;
    std::shared_ptr<platform::display::Sprite> highlight_;
    std::shared_ptr<StoreAmuletImg> picture_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<platform::display::Image> line_;
    std::shared_ptr<platform::display::Sprite> stateBox_;
    std::shared_ptr<platform::display::DisplayObject> state_;
    std::shared_ptr<AmuletStateOwned> owned_;
};

}  // namespace zelvo
