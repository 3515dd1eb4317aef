#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
class TouchEvent;
}  // namespace platform::display

namespace zelvo {

class PriceElement;
class StorePackage;

// The state of an amulet that a chakra locks: the price line, the sale badge when discounted, a
// dark cover over the whole column that takes its touches, and the lock icon. A touch that ends
// on the cover shows the to-unlock bubble 150 pixels down the middle of the column.
class AmuletStateLocked : public platform::display::Sprite {
public:
    void initClass(const std::shared_ptr<StorePackage>& package);

    const std::shared_ptr<PriceElement>& price() const { return price_; }
    const std::shared_ptr<platform::display::Image>& saleBadge() const { return sale_; }
    const std::shared_ptr<platform::display::Image>& cover() const { return cover_; }
    const std::shared_ptr<platform::display::Image>& lock() const { return lock_; }

    // What a tap on the cover does.
    void showBubble();

    void dispose() override;

private:
    void onCoverTouch(platform::display::TouchEvent& event);

    std::shared_ptr<StorePackage> package_;
    std::shared_ptr<PriceElement> price_;
    std::shared_ptr<platform::display::Image> sale_;
    std::shared_ptr<platform::display::Image> cover_;
    std::shared_ptr<platform::display::Image> lock_;
};

}  // namespace zelvo
