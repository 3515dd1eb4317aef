#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class StorePackage;

// The price of one silver package, from its left edge: "$" and the price; with a discount
// (`discountPrice` set and not 0) the price is crossed out by a line 25 wider than its text and
// the discount price follows. The sign is always "$", whatever the package's currency. The
// finished element is flattened.
class SilverPriceElement : public platform::display::Sprite {
public:
    static constexpr double CROSS_EXTRA = 25;
    static constexpr double GAP = 10;

    void initClass(const StorePackage& package);

    // "$" followed by the number in its shortest form ("$4.99", "$5").
    static std::string priceText(double price);

    const std::shared_ptr<platform::canvas::GpuTextField>& price() const { return price_; }
    const std::shared_ptr<platform::display::Image>& crossLine() const { return crossLine_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& newPrice() const { return newPrice_; }

    void dispose() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> price_;
    std::shared_ptr<platform::display::Image> crossLine_;
    std::shared_ptr<platform::canvas::GpuTextField> newPrice_;
};

}  // namespace zelvo
