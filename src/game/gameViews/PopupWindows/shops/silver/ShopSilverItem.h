#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class RadioButton;
class SilverPriceElement;
class StoreAmuletImg;
class StorePackage;

// One row of the silver shop: the radio mark, the big silver icon, the amount ("10,000"), a "+"
// and the gift amulet's picture when the package has a second item, the price, a separator line
// along the bottom and the best-deal badge of a best-value package. Only the radio mark takes
// touches; its click calls `click` with the row's package id.
class ShopSilverItem : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 760;
    static constexpr double HEIGHT = 87;
    // The columns, shared with the list header.
    static constexpr double AMOUNT_X = 170;
    static constexpr double GIFT_X = 400;
    static constexpr double PRICE_X = 540;

    using Click = std::function<void(std::int32_t id)>;

    void initClass(const std::shared_ptr<StorePackage>& package);

    std::int32_t id() const { return id_; }
    void click(Click callback) { click_ = std::move(callback); }
    void selected();
    void notSelected();

    const std::shared_ptr<StorePackage>& package() const { return package_; }
    const std::shared_ptr<RadioButton>& radio() const { return radio_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& amount() const { return amount_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& plus() const { return plus_; }
    const std::shared_ptr<StoreAmuletImg>& gift() const { return gift_; }
    const std::shared_ptr<SilverPriceElement>& price() const { return price_; }
    const std::shared_ptr<platform::display::Image>& bestDeal() const { return bestDeal_; }

    void dispose() override;

private:
    std::int32_t id_ = 0;
    Click click_;
    std::shared_ptr<StorePackage> package_;
    std::shared_ptr<RadioButton> radio_;
    std::shared_ptr<platform::display::Image> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> amount_;
    std::shared_ptr<platform::canvas::GpuTextField> plus_;
    std::shared_ptr<StoreAmuletImg> gift_;
    std::shared_ptr<SilverPriceElement> price_;
    std::shared_ptr<platform::display::Image> line_;
    std::shared_ptr<platform::display::Image> bestDeal_;
};

}  // namespace zelvo
